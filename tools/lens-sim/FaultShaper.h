#pragma once

#include "LensFrame.h"
#include "LensSimulator.h"

#include <QList>
#include <optional>

// Turns a reply into the writes that put it on the wire, misbehaving as a fault asks.
class FaultShaper
{
public:
    using Fault = LensSimulator::Fault;

    // Bytes to write `atMs` after the command arrived, or when held replies are released.
    struct Delivery
    {
        static constexpr int held = -1;
        int atMs = 0;
        QByteArray bytes;
    };

    // Whether the lens carries out the command while answering with `fault`: not when it refuses
    // it or reports an error instead.
    static bool carriesOut(const std::optional<Fault> &fault);
    static QList<Delivery> shape(const LensFrame &reply, const std::optional<Fault> &fault);

private:
    static QByteArray encode(LensFrame reply, const Fault &fault);
    static QList<Delivery> split(const QByteArray &bytes, const Fault &fault);
};
