/*
 * Loads one compiled translation into the application once and looks texts up by id.
 */
#include "LocalizedText.h"

#include <QCoreApplication>
#include <QTranslator>

bool LocalizedText::install()
{
    static QTranslator *translator = nullptr;
    if (translator)
        return true;
    auto *loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(QStringLiteral(":/i18n/lensutility_en.qm"))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    // Set only after success, so a failed install can be tried again.
    translator = loaded;
    return true;
}

QString LocalizedText::text(const QString &key)
{
    const QByteArray id = key.toUtf8();
    return qtTrId(id.constData());
}
