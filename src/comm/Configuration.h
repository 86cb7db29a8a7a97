#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The values the lens protocol and the content server leave to the installation. Each comes from
// the application's settings, and an environment variable of the same purpose overrides it
// (tests and the demo set their own). A value that cannot be read is said on the diagnostic output,
// naming where it was found and what is used instead.
class Configuration
{
public:
    Configuration() = delete;

    // The maker's USB vendor ID, decimal or hexadecimal after 0x; absent when unset or unreadable
    // (no USB device is then accepted).
    static std::optional<quint16> usbVendorId();
    // Scheme and host of the content server, e.g. "https://content.example.com"; empty when unset
    // or unreadable.
    static QString contentServerAddress();
    // The base pass phrase of the firmware cipher; empty when unset.
    static QString firmwareBasePassPhrase();
    // Device paths tried before the discovered USB ports (how a simulated lens is reached).
    static QStringList extraDevicePaths();
    // Reads every value once, so that one that cannot be read is named when the program starts,
    // not first when it is used (the vendor ID at the first connection).
    static void reportUnreadableValues();

    // Setting keys, and the environment variables that override them.
    static constexpr const char *USB_VENDOR_ID_KEY = "lens/usbVendorId";
    static constexpr const char *USB_VENDOR_ID_ENV = "VARNELO_USB_VENDOR_ID";
    static constexpr const char *CONTENT_SERVER_KEY = "server/contentAddress";
    static constexpr const char *CONTENT_SERVER_ENV = "VARNELO_CONTENT_SERVER";
    static constexpr const char *PASS_PHRASE_KEY = "firmware/basePassPhrase";
    static constexpr const char *PASS_PHRASE_ENV = "VARNELO_FIRMWARE_PASSPHRASE";
    static constexpr const char *EXTRA_DEVICES_KEY = "lens/extraDevicePaths";
    static constexpr const char *EXTRA_DEVICES_ENV = "VARNELO_EXTRA_DEVICES"; // separated by ':'
};
