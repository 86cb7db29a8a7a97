/*
 * Keeps three fixed-size byte images and lets reads and writes through only when the whole range
 * lies inside the selected one. The setters force the size, so the range checks can rely on it.
 */
#include "LensMemory.h"

namespace {

constexpr quint8 selectBasicInfo = 0;
constexpr quint8 selectSettings = 1;

QByteArray sized(QByteArray bytes, int size)
{
    bytes.resize(size, '\0');
    return bytes;
}

bool inRange(const QByteArray &memory, int address, int count)
{
    // In the 512-byte settings image, address 500 with count 12 just fits and count 13 is refused
    // whole, not shortened. A count of 0 is accepted, even at the very end.
    return address >= 0 && count >= 0 && address + count <= memory.size();
}

} // namespace

LensMemory::LensMemory()
    : m_basicInfo(basicInfoSize, '\0')
    , m_settings(settingsSize, '\0')
    , m_defaults(settingsSize, '\0')
{
}

void LensMemory::setBasicInfo(const QByteArray &block)
{
    m_basicInfo = sized(block, basicInfoSize);
}

void LensMemory::setSettingsImage(const QByteArray &image)
{
    m_settings = sized(image, settingsSize);
}

void LensMemory::setDefaultSettingsImage(const QByteArray &image)
{
    m_defaults = sized(image, settingsSize);
}

QByteArray LensMemory::settingsImage() const
{
    return m_settings;
}

std::optional<QByteArray> LensMemory::read(quint8 select, int address, int count) const
{
    const QByteArray *memory = select == selectBasicInfo ? &m_basicInfo
                             : select == selectSettings  ? &m_settings
                                                         : nullptr;
    if (!memory || !inRange(*memory, address, count))
        return std::nullopt;
    return memory->mid(address, count);
}

bool LensMemory::write(quint8 select, int address, const QByteArray &bytes)
{
    if (select != selectSettings || !inRange(m_settings, address, int(bytes.size())))
        return false;
    // As many bytes are replaced as are put in, so the image keeps its size.
    m_settings.replace(address, bytes.size(), bytes);
    return true;
}

void LensMemory::restoreDefaults()
{
    m_settings = m_defaults;
}
