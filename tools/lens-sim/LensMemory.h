#pragma once

#include <QByteArray>
#include <optional>

// What the lens stores: the basic-information block (select 0, read only), the settings image
// (select 1) and the image that the return to default settings copies into it.
class LensMemory
{
public:
    static constexpr int basicInfoSize = 256;
    static constexpr int settingsSize = 512;

    LensMemory();

    // Blocks of another size are cut or padded with zeros to their size.
    void setBasicInfo(const QByteArray &block);
    void setSettingsImage(const QByteArray &image);
    void setDefaultSettingsImage(const QByteArray &image);
    QByteArray settingsImage() const;

    // The bytes at [address, address + count) of the selected memory; none when out of range.
    std::optional<QByteArray> read(quint8 select, int address, int count) const;
    // Writes into the settings image; false when out of range or not the settings image.
    bool write(quint8 select, int address, const QByteArray &bytes);
    void restoreDefaults();

private:
    QByteArray m_basicInfo;
    QByteArray m_settings;
    QByteArray m_defaults;
};
