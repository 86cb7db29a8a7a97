#pragma once

#include "FirmwareImage.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The lens of the demo and of the screenshots: one that supports every setting, with firmware
// older than the demo content server offers.
class DemoLens
{
public:
    DemoLens() = delete;

    static constexpr const char *MODEL_NAME = "VL50";
    // The lens information file's name on the content server (model name and mount suffix).
    static constexpr const char *INFO_FILE = "VL50SE.xml";
    static constexpr const char *FIRMWARE_FILE = "VL50SE_0200.bin";
    static constexpr const char *NEWEST_FIRMWARE = "02.00";
    static constexpr const char *NEWEST_UTILITY = "1.1";
    // The firmware file's key string (its "DescriptionKey") and the base pass phrase it is
    // enciphered with; the demo hands the pass phrase to the utility as its configuration.
    static constexpr const char *KEY_STRING = "3f1a9c4e7b2d5f8061a3c5e7092b4d6f8e1c3a5b7d9f0e2c4a6b8d0f1e3c5a79";
    static constexpr const char *PASS_PHRASE = "demo pass phrase";

    static QByteArray basicInformation();
    static QByteArray settingsImage();
    // The images of the newer firmware: one for a lens part (device 1) and the system (device 0).
    static QList<FirmwareImage> firmwareImages();
};
