#pragma once

#include <QObject>
#include <QQmlEngine>

class AppViewModel;

// The buttons and help icons of the ring direction, ring response and AF fine-adjustment popups.
// Every choice in them was written when it was made: Return keeps it and closes, Back writes the
// values saved when the popup opened back to the lens and closes once the lens took them.
class SettingPopupActions : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit SettingPopupActions(QObject *parent = nullptr);

    // "ButtonSelect_Back": the restore of the popup that is open; nothing for another popup.
    Q_INVOKABLE void back() const;
    // "Common_Return".
    Q_INVOKABLE void keep() const;

    // The help panels: what each setting does and what each of its options means.
    Q_INVOKABLE void showRingDirectionHelp() const;
    Q_INVOKABLE void showRingResponseHelp() const;
    Q_INVOKABLE void showAdjustmentHelp() const;

private:
    AppViewModel &app;
};
