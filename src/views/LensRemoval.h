#pragma once

#include <QObject>
#include <QQmlEngine>

class AppViewModel;

// The header's lens-removal button: asks, tells the lens that the utility lets go of it, closes
// the port and returns the window to the connection page. From the Yes on, `removing` is true
// until the port is closed, so that nothing else can reach the lens in between.
class LensRemoval : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool removing READ removing NOTIFY removingChanged)

public:
    explicit LensRemoval(QObject *parent = nullptr);

    bool removing() const { return m_removing; }

    // Asks "Header_LensRemovalConfirm"; Yes removes the lens, No does nothing.
    Q_INVOKABLE void confirm();

signals:
    void removingChanged();

private:
    void remove();
    void finish();
    void setRemoving(bool on);

    AppViewModel &vm;
    bool m_removing = false;
};
