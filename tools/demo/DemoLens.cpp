/*
 * Supplies the demo lens's fixed data: two memory blocks made by chained builders, and firmware
 * images filled with a computed pattern. No state is kept, so repeated calls describe the same
 * lens.
 */
#include "DemoLens.h"

#include "BasicInfoBlockBuilder.h"
#include "SettingsImageBuilder.h"

QByteArray DemoLens::basicInformation()
{
    return BasicInfoBlockBuilder()
        .productName("Varnelo 50mm F1.4 DG")
        .modelName(MODEL_NAME)
        .mount(0)
        .firmwareVersion(0x01, 0x00)
        .customButtonCount(1)
        .customSwitchStateCount(3)
        .lensSettingSupport(0, 0xFF)
        .customSwitchSupport(0xFF)
        .supportedButtonFunctions({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 22, 23})
        .ringAngleLimits(0, 3)
        .pintoLimit(10)
        .focusSpeedLimit(6)
        .longestFocusTime(250)
        .afLimitTable({0, 3, 5, 8, 10, 15, 20, 30, 50, 70, 100, 255})
        .build();
}

QByteArray DemoLens::settingsImage()
{
    return SettingsImageBuilder()
        .swFunc(1)
        .buttonFunction(0, 5)
        .buttonFunction(1, 2)
        .buttonFunction(2, 4)
        .buttonFunction(3, 8)
        .afLimitPreset(4, 2, 9)
        .focusTime(3, 35)
        .build();
}

QList<FirmwareImage> DemoLens::firmwareImages()
{
    QList<FirmwareImage> images;
    // The list order becomes the order in the packed file: device 1 first, then device 0.
    for (const auto &[device, size] : {std::pair<quint8, int>{1, 48 * 1024}, {0, 160 * 1024}}) {
        FirmwareImage image;
        image.device = device;
        // Must agree with NEWEST_FIRMWARE, "02.00", and stay above the 0x01, 0x00 given in
        // basicInformation(), or the demo has no update to offer.
        image.version = 0x0200;
        image.data.resize(size);
        // The device number shifts the pattern so that the two images differ: device 1 starts 17,
        // 148, 23 (279 & 0xFF), device 0 starts 0, 131, 6.
        for (int i = 0; i < size; ++i)
            image.data[i] = char((i * 131 + device * 17) & 0xFF);
        images.append(image);
    }
    return images;
}
