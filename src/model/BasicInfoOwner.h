#pragma once

#include <QString>
#include <functional>

// What the basic-information model needs of the application model that owns it.
class BasicInfoOwner
{
public:
    // The outcome of a lens information file request: whether it succeeded, and the newest
    // firmware version the file names, as stored and as shown ("--" when no file was read).
    using LensInfoCompletion =
        std::function<void(bool success, const QString &version, const QString &displayNewVersion)>;

    // The footer line of the window.
    virtual void setFooterMessage(const QString &text) = 0;
    // Starts reading the information file of the lens `modelName` for the mount whose file suffix
    // is `mountSuffix`; `completion` is called once, from any thread.
    virtual void requestProductInfo(const QString &modelName, const QString &mountSuffix,
                                     LensInfoCompletion completion) = 0;
    // The user setting "visibleAFCustomize"; false when it was never stored.
    virtual bool visibleAFCustomize() const = 0;

protected:
    ~BasicInfoOwner() = default;
};
