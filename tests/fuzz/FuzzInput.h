#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// The bytes of one fuzz input, taken from the front as a target needs them.
class FuzzInput
{
public:
    FuzzInput(const uint8_t *data, size_t size)
        : bytes(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)))
    {
    }

    bool atEnd() const { return position >= bytes.size(); }
    // The next byte; 0 once the input is used up.
    quint8 byte() { return atEnd() ? 0 : quint8(bytes[position++]); }
    // The next `count` bytes, fewer at the end of the input.
    QByteArray take(qsizetype count)
    {
        const QByteArray part = bytes.mid(position, count);
        position += part.size();
        return part;
    }
    QByteArray rest() { return take(bytes.size() - position); }

private:
    const QByteArray bytes;
    qsizetype position = 0;
};

// A property every input must keep: breaking it is a finding, like a crash.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
