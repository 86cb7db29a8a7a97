#pragma once

#include "UpdateState.h"

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <optional>

class AppViewModel;

// What the firmware page does: which of its views shows for the update's state, whether the
// release notes are offered, and the update itself from the user's question to its end, with the
// resets that follow each end. The page only binds to it and calls its actions.
class FirmwareInfoFlow : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Content content READ content NOTIFY contentChanged)
    Q_PROPERTY(bool updateFailed READ updateFailed NOTIFY contentChanged)
    Q_PROPERTY(bool releaseNotesShown READ releaseNotesShown NOTIFY releaseNotesShownChanged)

public:
    // The versions with the update button, the progress of a running update, or its end.
    enum class Content { VersionPage, Download, Complete };
    Q_ENUM(Content)

    // Release notes exist from major version 2 on.
    static constexpr int FIRST_VERSION_WITH_RELEASE_NOTES = 2;

    explicit FirmwareInfoFlow(QObject *parent = nullptr);

    Content content() const;
    // The update ended in failure: its end view says so instead of claiming a finished update.
    bool updateFailed() const;
    bool releaseNotesShown() const;

    // The major part of a version text ("0a.01" is 10), read as every version text is, in
    // hexadecimal; absent for no version ("--") or anything else that is not one.
    static std::optional<int> majorVersion(const QString &version);
    // The release notes of a lens model on a mount; empty when either name is not one plain
    // path segment.
    static QString contentConfirmationAddress(const QString &modelName, const QString &mountCode);

    // The update button: asks whether to update (or, through a camera body, whether to disconnect).
    Q_INVOKABLE void confirmUpdate();
    // The release-notes button.
    Q_INVOKABLE void openContentConfirmation() const;
    // The button of the end view: back to the connection page, the lens let go.
    Q_INVOKABLE void finishAndReturn();

signals:
    void contentChanged();
    void releaseNotesShownChanged();

private:
    void disconnectForCameraBody();
    void startUpdate();
    void setIdle();
    void onUpdateState(UpdateStates::UpdateState state);
    void disconnectAfterUpdate();
    void resetAfterDownloadError();
    void resetProgress();

    AppViewModel &vm;
};
