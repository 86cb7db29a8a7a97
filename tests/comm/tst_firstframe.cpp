// The first frame a fresh process puts on the wire (its own process: the packet counter is
// process-wide and never reset).
#include "CompletionRecorder.h"
#include "LensClient.h"
#include "SimulatedLink.h"

#include <QTest>

class TestFirstFrame : public QObject
{
    Q_OBJECT
private slots:
    void connectCommandIsTheKnownFrame()
    {
        SimulatedLink link;
        QVERIFY(LensClient::connect({}));
        CommDataFormat frame;
        frame.makeConnectCommand();
        CompletionRecorder reply;
        LensClient::request(frame, reply.completion());
        QVERIFY(reply.waitForCalls(1));
        QVERIFY(reply.call().ok);
        QCOMPARE(reply.call().data, QByteArray::fromHex("01"));
        QCOMPARE(link.lens().receivedFrames().value(0).toHex(' ').toUpper(),
                 QByteArray("0F 01 00 00 02 00 F8 00 A3 16 F0"));
    }
};

QTEST_GUILESS_MAIN(TestFirstFrame)
#include "tst_firstframe.moc"
