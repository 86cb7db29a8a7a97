#pragma once

#include <QByteArray>
#include <QtGlobal>

// One image taken out of a firmware file: the bytes that go to the lens unchanged, and where
// they go.
struct OutputDecrypt
{
    QByteArray odata;
    quint8 device = 0;
    quint8 area = 0;
    int dataSize = 0;
};
