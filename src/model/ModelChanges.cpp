/*
 * Links change signals to one refresh callback: follow() finds a model's notify signals through
 * its meta-object, and followApplication() applies it to two models and connects two signals by
 * hand.
 */
#include "ModelChanges.h"

#include "AppViewModel.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace {

// Receives the change signals of one model and answers each with a refresh.
class ChangeRelay : public QObject
{
    Q_OBJECT

public:
    ChangeRelay(QObject *context, std::function<void()> refresh)
        : QObject(context)
        , refresh(std::move(refresh))
    {
    }

public slots:
    void changed() { refresh(); }

private:
    std::function<void()> refresh;
};

} // namespace

void ModelChanges::follow(QObject *model, QObject *context, const std::function<void()> &refresh)
{
    // A child of the context, so the relay and its connections end with it.
    auto *relay = new ChangeRelay(context, refresh);
    // Connecting by QMetaMethod needs a slot on the receiving side, found here by its exact
    // signature text.
    const QMetaMethod changed = relay->metaObject()->method(relay->metaObject()->indexOfSlot("changed()"));
    const QMetaObject *meta = model->metaObject();
    // Starting at the offset skips inherited properties such as objectName.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal())
            QObject::connect(model, property.notifySignal(), relay, changed);
    }
}

void ModelChanges::followApplication(const AppViewModel &app, QObject *context, const std::function<void()> &refresh)
{
    QObject::connect(&app, &AppViewModel::objectWillChange, context, refresh);
    follow(app.basic_info(), context, refresh);
    QObject::connect(app.basic_info(), &BasicInfoViewModel::supportChanged, context, refresh);
    follow(app.button_item(), context, refresh);
}

#include "ModelChanges.moc"
