// Setting writes end to end: a real application model connected to the simulated lens over a
// pty; every change must reach the lens as the bytes of its item, and every failed write must be
// reported and taken back on OK without a write.
#include "ConnectedLens.h"
#include "DiagnosticCapture.h"
#include "LensLink.h"
#include "SettingsImageBuilder.h"
#include "SettingsImageRead.h"

#include <QTest>
#include <functional>
#include <memory>

using Fault = LensSimulator::Fault;
using Edit = std::function<void(LensSettingViewModel &)>;
using CallbackSetter = void (LensSettingViewModel::*)(LensSettingViewModel::ResultCallback);
using Writes = QList<SettingWrite>;
// The data tables pass whole edits and pointers to callback setters as columns, so a row says what
// to do and one test body does it; QTest needs these types declared to the meta-type system for
// that.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(CallbackSetter)
Q_DECLARE_METATYPE(Fault::Kind)
Q_DECLARE_METATYPE(Fault)

namespace {

// The starting point of the edits. The unchanged rows repeat these values and the failure rows
// return to them, so changing one here changes what those rows mean. Button functions start as 5,
// 5, 8, 9, and a focus time counts tenths of a second: 123 is 12.3 s, shown as tens 1, units 2,
// tenths 3.
QByteArray image()
{
    return SettingsImageBuilder()
        .direction(1)
        .ringAngle(1)
        .swFunc(1)
        .buttonFunction(0, 5)
        .buttonFunction(1, 5)
        .buttonFunction(2, 8)
        .buttonFunction(3, 9)
        .afLimitPreset(1, 1, 5)
        .afLimitPreset(4, 0, 3)
        .focusTime(1, 123)
        .focusTime(2, 50)
        .build();
}

// Sets the three digits and then commits once, which sends one write with the whole time. The
// value is tens * 100 + units * 10 + tenths, so the tens may go beyond 9: 25, 9 and 9 give 2599,
// or 259.9 s.
Edit focusTime(int position, int tens, int units, int tenths)
{
    return [=](LensSettingViewModel &s) {
        s.setFocusSec2At(position, tens);
        s.setFocusSec1At(position, units);
        s.setFocusSec0At(position, tenths);
        s.commitFocusTime(position);
    };
}

Edit afLimit(int preset, int nearIndex, int farIndex)
{
    return [=](LensSettingViewModel &s) {
        // The old pair is read when the edit runs, not when the row is built, and before the
        // setters change it. commitAFLimit takes it along with the preset, and it appears in the
        // log as old:near,far.
        const QList<int> before = s.aflim_pos().value(preset);
        s.setAflim_posAt(preset, 0, nearIndex);
        s.setAflim_posAt(preset, 1, farIndex);
        s.commitAFLimit(preset, before.value(0), before.value(1));
    };
}

// The AF fine-adjustment slider dragged from its value to `to`, one step at a time.
Edit dragPinto(double to)
{
    return [=](LensSettingViewModel &s) {
        // True marks the beginning of a drag and writes nothing; the write comes with the false at
        // the end. Between them setPinto is called for each whole step, 1, 2, 3, 4, 5 for a target
        // of 5 from 0. A target not above the current value makes no step at all.
        s.commitPinto(true);
        for (double v = s.pinto() + 1; v <= to; ++v)
            s.setPinto(v);
        s.commitPinto(false);
    };
}


} // namespace

// Each test starts on a new lens and application, already connected. Checks of what was sent
// commonly end with writeSentinel(), a known extra write: when it comes right after the expected
// entries in bench->writes(), nothing else was written in between, and it also shows that writing
// is possible again.
class TestSettingWrites : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<ConnectedLens> bench;

    LensSettingViewModel &setting() { return bench->setting(); }
    AppViewModel &app() { return *bench->app; }

private slots:
    void init()
    {
        bench = std::make_unique<ConnectedLens>(image());
        QVERIFY(bench->connect());
    }
    void cleanup()
    {
        bench.reset();
    }

    void everyChangeReachesTheLensAsItsBytes_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Writes>("expected");
        QTest::addColumn<QString>("line");
        QTest::addColumn<CallbackSetter>("callback");
        const CallbackSetter none = nullptr;
        const CallbackSetter buttonFunction = &LensSettingViewModel::setOnChangeButtonFunction;

        // Entry i of bt_func lies at 0x050 + i. Assigning the list finds the entry that differs
        // and writes that one byte, here entry 1 at 0x051.
        QTest::newRow("bt_func entry 1 to 13")
            << Edit([](auto &s) { s.setBt_func({5, 13, 8, 9}); })
            << Writes{{0x051, bytes({13})}} << QString() << buttonFunction;
        QTest::newRow("bt_func entry 0 to 6")
            << Edit([](auto &s) { s.setBt_func({6, 5, 8, 9}); })
            << Writes{{0x050, bytes({6})}} << QString() << buttonFunction;
        // With two entries changed at once a single write goes out, for the entry with the higher
        // index: 10 at 0x053.
        QTest::newRow("bt_func entries 0 and 3 changed: entry 3 only")
            << Edit([](auto &s) { s.setBt_func({6, 5, 8, 10}); })
            << Writes{{0x053, bytes({10})}} << QString() << buttonFunction;
        QTest::newRow("bt_func assigned unchanged: entry 0 written")
            << Edit([](auto &s) { s.setBt_func({5, 5, 8, 9}); })
            << Writes{{0x050, bytes({5})}} << QString() << buttonFunction;
        QTest::newRow("bt_func one entry")
            << Edit([](auto &s) { s.setBt_funcAt(2, 22); })
            << Writes{{0x052, bytes({22})}} << QString() << buttonFunction;
        // An unchanged sw_func is dropped, while an unchanged direction is sent again two rows
        // further down.
        QTest::newRow("sw_func unchanged: nothing")
            << Edit([](auto &s) { s.setSw_func(1); }) << Writes{} << QString() << none;
        QTest::newRow("sw_func changed")
            << Edit([](auto &s) { s.setSw_func(3); })
            << Writes{{0x040, bytes({3})}} << QString() << none;
        QTest::newRow("direction unchanged: written again")
            << Edit([](auto &s) { s.setDirection(1); }) << Writes{{0x001, bytes({1})}}
            << "direction 1" << CallbackSetter(&LensSettingViewModel::setOnChangeRingDirection);
        // Following the camera is no item of its own: it is direction 2 in the byte at 0x001.
        QTest::newRow("follow the camera from reverse")
            << Edit([](auto &s) { s.setDirection_follow_camera(true); })
            << Writes{{0x001, bytes({2})}} << "direction 2"
            << CallbackSetter(&LensSettingViewModel::setOnChangeRingDirection);
        QTest::newRow("ring response")
            << Edit([](auto &s) { s.setRing_response(1); }) << Writes{{0x002, bytes({1})}}
            << "ring_response 1" << CallbackSetter(&LensSettingViewModel::setOnChangeRingResponse);
        QTest::newRow("ring function")
            << Edit([](auto &s) { s.setRing_function(7); }) << Writes{{0x000, bytes({7})}}
            << "ring_function 7" << none;
        // setRing_angle changes only the model; the write comes from the commit. The next row
        // commits without a change and still writes.
        QTest::newRow("ring angle 2.0")
            << Edit([](auto &s) { s.setRing_angle(2); s.commitRingAngle(false); })
            << Writes{{0x003, bytes({0x02})}} << QString()
            << CallbackSetter(&LensSettingViewModel::setOnChangeRingAngle);
        QTest::newRow("ring angle committed unchanged: written again")
            << Edit([](auto &s) { s.commitRingAngle(false); })
            << Writes{{0x003, bytes({0x01})}} << QString()
            << CallbackSetter(&LensSettingViewModel::setOnChangeRingAngle);
        // The value is sent as a signed byte in two's complement: -3 becomes 256 - 3 = 253, or
        // 0xFD. The next row shows that a fraction is cut off, 2.7 to 2, not rounded.
        QTest::newRow("pinto -3.0")
            << Edit([](auto &s) { s.setPinto(-3); s.commitPinto(false); })
            << Writes{{0x013, bytes({0xFD})}} << QString()
            << CallbackSetter(&LensSettingViewModel::setOnChangeAdjustmentPinto);
        QTest::newRow("pinto 2.7 truncated")
            << Edit([](auto &s) { s.setPinto(2.7); s.commitPinto(false); })
            << Writes{{0x013, bytes({0x02})}} << QString()
            << CallbackSetter(&LensSettingViewModel::setOnChangeAdjustmentPinto);
        QTest::newRow("pinto drag begins: nothing")
            << Edit([](auto &s) { s.commitPinto(true); }) << Writes{} << QString()
            << CallbackSetter(&LensSettingViewModel::setOnChangeAdjustmentPinto);
        // Two bytes, low byte first, at 0x120 + 2 * position: 12.3 s is 123 = 0x7B, sent as 7B 00
        // at 0x124. The next row needs the high byte: 2599 = 0x0A27 goes out as 27 0A.
        QTest::newRow("focus time of position 2: 12.3 s")
            << focusTime(2, 1, 2, 3) << Writes{{0x124, bytes({0x7B, 0x00})}} << QString()
            << CallbackSetter(&LensSettingViewModel::setOnChangeFocusDriveTime);
        QTest::newRow("focus time of position 0: 259.9 s")
            << focusTime(0, 25, 9, 9) << Writes{{0x120, bytes({0x27, 0x0A})}} << QString()
            << CallbackSetter(&LensSettingViewModel::setOnChangeFocusDriveTime);
        // One byte holds the pair, far in the high four bits and near in the low ones: 11 and 2
        // give 0xB2. The presets do not lie side by side: preset 1 is at 0x011, preset 4 at 0x0E1.
        QTest::newRow("AF-limit preset 4: near 2, far 11")
            << afLimit(4, 2, 11) << Writes{{0x0E1, bytes({0xB2})}} << "old:0,3"
            << CallbackSetter(&LensSettingViewModel::setOnChangeAFLimit);
        QTest::newRow("AF-limit preset 1: near 0, far 4")
            << afLimit(1, 0, 4) << Writes{{0x011, bytes({0x40})}} << "old:1,5"
            << CallbackSetter(&LensSettingViewModel::setOnChangeAFLimit);
    }
    void everyChangeReachesTheLensAsItsBytes()
    {
        QFETCH(Edit, edit);
        QFETCH(Writes, expected);
        QFETCH(QString, line);
        QFETCH(CallbackSetter, callback);
        // A list instead of a flag, so that a callback called twice shows up as well as one not
        // called.
        QList<bool> results;
        if (callback)
            (setting().*callback)([&](bool success) { results.append(success); });
        const DiagnosticCapture log;

        edit(setting());
        // Checked without waiting: an edit that writes takes the lock before it returns, one that
        // writes nothing leaves it alone.
        QCOMPARE(app().lock(), !expected.isEmpty());
        QVERIFY(bench->settle());
        // Compared before the sentinel is written, as the sentinel changes the lens's image too.
        for (const SettingWrite &write : expected)
            QCOMPARE(bench->lens().settingsImage().mid(write.address, write.bytes.size()), write.bytes);
        QVERIFY(bench->writeSentinel());

        QCOMPARE(bench->writes(), expected + Writes{ConnectedLens::sentinel()});
        if (!line.isEmpty())
            QCOMPARE(log.count(line), 1);
        if (callback)
            QCOMPARE(results, expected.isEmpty() ? QList<bool>{} : QList<bool>{true});
        QVERIFY(!bench->app->message()->show_message());
    }

    // A refusal: OK puts the old value back without writing or reading.
    void failedWriteIsRevertedOnOk_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Fault::Kind>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("key");
        // Read through the Qt property of that name, so one test body can check every setting. The
        // edited value is expected while the message is open, the reverted one after the OK.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("edited");
        QTest::addColumn<QVariant>("reverted");
        QTest::addColumn<CallbackSetter>("callback");
        const auto refused = Fault::Kind::Refuse;
        const QString lensError = "Common_LensError";
        const QString cameraError = "Connect_CameraConnectionStatusError";

        // Status 0x85 leads to the lens error message and 0x83 to the one about the camera
        // connection; what happens to the value is the same.
        QTest::newRow("direction refused 0x85")
            << Edit([](auto &s) { s.setDirection(0); }) << refused << 0x85 << lensError
            << QByteArray("direction") << QVariant(0) << QVariant(1)
            << CallbackSetter(&LensSettingViewModel::setOnChangeRingDirection);
        QTest::newRow("direction, camera status 0x83")
            << Edit([](auto &s) { s.setDirection(2); }) << refused << 0x83 << cameraError
            << QByteArray("direction") << QVariant(2) << QVariant(1)
            << CallbackSetter(&LensSettingViewModel::setOnChangeRingDirection);
        QTest::newRow("ring response refused 0x85")
            << Edit([](auto &s) { s.setRing_response(1); }) << refused << 0x85 << lensError
            << QByteArray("ring_response") << QVariant(1) << QVariant(0)
            << CallbackSetter(&LensSettingViewModel::setOnChangeRingResponse);
        // Entry 0 was changed to 6 as well but not written, so no write of it failed: OK puts only
        // entry 3 back to 9 and leaves the 6.
        QTest::newRow("bt_func entry 3 refused: entry 3 only restored")
            << Edit([](auto &s) { s.setBt_func({6, 5, 8, 10}); }) << refused << 0x85 << lensError
            << QByteArray("bt_func") << QVariant::fromValue(QList<int>{6, 5, 8, 10})
            << QVariant::fromValue(QList<int>{6, 5, 8, 9})
            << CallbackSetter(&LensSettingViewModel::setOnChangeButtonFunction);
        QTest::newRow("ring angle, camera status 0x83")
            << Edit([](auto &s) { s.setRing_angle(3); s.commitRingAngle(false); }) << refused
            << 0x83 << cameraError << QByteArray("ring_angle") << QVariant(3.0) << QVariant(1.0)
            << CallbackSetter(&LensSettingViewModel::setOnChangeRingAngle);
        // The model passes through 1 to 4 on the way to 5. OK must go back to 0, the value before
        // the drag, and not to the last step before the end.
        QTest::newRow("pinto dragged 0 to 5, refused 0x85")
            << dragPinto(5) << refused << 0x85 << lensError << QByteArray("pinto") << QVariant(5.0)
            << QVariant(0.0) << CallbackSetter(&LensSettingViewModel::setOnChangeAdjustmentPinto);
        // focusSec1 lists the units digit of the four positions. Position 1 goes from the 2 of
        // 12.3 s to the 5 of 45.6 s and back; the 5 next to it belongs to position 2 with 5.0 s.
        QTest::newRow("focus time refused 0x85")
            << focusTime(1, 4, 5, 6) << refused << 0x85 << lensError << QByteArray("focusSec1")
            << QVariant::fromValue(QList<int>{0, 5, 5, 0})
            << QVariant::fromValue(QList<int>{0, 2, 5, 0})
            << CallbackSetter(&LensSettingViewModel::setOnChangeFocusDriveTime);
    }
    void failedWriteIsRevertedOnOk()
    {
        QFETCH(Edit, edit);
        QFETCH(Fault::Kind, kind);
        QFETCH(int, status);
        QFETCH(QString, key);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, edited);
        QFETCH(QVariant, reverted);
        QFETCH(CallbackSetter, callback);
        QList<bool> results;
        if (callback)
            (setting().*callback)([&](bool success) { results.append(success); });
        const QByteArray lensImage = bench->lens().settingsImage();
        bench->lens().addFault(Fault::of(kind, quint8(status)));

        edit(setting());

        QVERIFY(bench->waitForMessage(key));
        // The message is open: the lock holds, the model keeps the new value.
        QVERIFY(app().lock());
        QCOMPARE(setting().property(property.constData()), edited);
        // The callback reports the failure already now, before the user answers the message.
        QCOMPARE(results, callback ? QList<bool>{false} : QList<bool>{});
        const Writes failed = bench->writes();
        QCOMPARE(failed.size(), 1);

        app().message()->answerOk();

        // Compared right after the OK without waiting: the old value comes from the model itself,
        // not from the lens.
        QCOMPARE(setting().property(property.constData()), reverted);
        QVERIFY(!app().lock());
        QVERIFY(setting().communication());
        // A write of the old value would stand between the failed write and the sentinel.
        QVERIFY(bench->writeSentinel());
        QCOMPARE(bench->writes(), failed + Writes{ConnectedLens::sentinel()});
        const SettingWrite &write = failed.first();
        // Only the failed item's bytes are compared, because the sentinel has changed the image
        // elsewhere meanwhile.
        QCOMPARE(bench->lens().settingsImage().mid(write.address, write.bytes.size()),
                 lensImage.mid(write.address, write.bytes.size()));
        QCOMPARE(bench->reads(), 0);
        QCOMPARE(results.size(), callback ? 1 : 0);
    }

    // A write that ends without a valid reply may have reached the lens: after the message, the
    // screens show what the lens holds, read a second time when the first read fails.
    void writeWithoutAnAnswerShowsWhatTheLensHolds_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QList<Fault>>("faults"); // the write's reply, then the reads'
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("edited");
        QTest::addColumn<QVariant>("shown");
        // One pass reads two blocks and stops at the first that fails; the second pass starts
        // again at block 0. So 2 stands for a clean pass, 3 for block 0 lost plus two, 4 for block
        // 1 garbled plus two, and 0 for an outcome that needs no reading.
        QTest::addColumn<int>("reads");
        QTest::addColumn<CallbackSetter>("callback");
        // The lens takes the write and sends no reply; with the damaged checksum below it takes
        // the write and its reply cannot be used. In both cases the lens holds the new value.
        const Fault silent = Fault::of(Fault::Kind::Silent);
        const Fault crc = Fault::of(Fault::Kind::CorruptCrcLow);
        const QString noReply = "Common_LensCommunicationError";
        const auto direction = Edit([](auto &s) { s.setDirection(0); });
        const auto directionCallback = CallbackSetter(&LensSettingViewModel::setOnChangeRingDirection);

        QTest::newRow("direction applied, reply lost")
            << direction << QList<Fault>{silent} << noReply << QByteArray("direction")
            << QVariant(0) << QVariant(0) << 2 << directionCallback;
        QTest::newRow("direction applied, reply garbled")
            << direction << QList<Fault>{crc} << noReply << QByteArray("direction")
            << QVariant(0) << QVariant(0) << 2 << directionCallback;
        // A valid refusal settles that the value was not taken, so the old one returns without a
        // read, unlike the rows around it.
        QTest::newRow("direction refused")
            << direction << QList<Fault>{Fault::of(Fault::Kind::Refuse, 0x85)} << "Common_LensError"
            << QByteArray("direction") << QVariant(0) << QVariant(1) << 0 << directionCallback;
        // An error reply does not count as a valid answer, although the lens has not applied the
        // write. The reading finds the old 1, which replaces the 0 on the screen.
        QTest::newRow("direction not applied, error reply")
            << direction << QList<Fault>{Fault::of(Fault::Kind::ErrorReply, 0x81)} << noReply
            << QByteArray("direction") << QVariant(0) << QVariant(1) << 2 << directionCallback;
        QTest::newRow("direction applied, reply lost, block 0 lost, read again")
            << direction << QList<Fault>{silent, silent} << noReply << QByteArray("direction")
            << QVariant(0) << QVariant(0) << 3 << directionCallback;
        QTest::newRow("direction applied, reply garbled, block 1 garbled, read again")
            << direction << QList<Fault>{crc, Fault::of(Fault::Kind::Late), crc} << noReply
            << QByteArray("direction") << QVariant(0) << QVariant(0) << 4 << directionCallback;
        QTest::newRow("direction not applied, error reply, block 0 lost, read again")
            << direction << QList<Fault>{Fault::of(Fault::Kind::ErrorReply, 0x81), silent} << noReply
            << QByteArray("direction") << QVariant(0) << QVariant(1) << 3 << directionCallback;
        QTest::newRow("sw_func applied, reply lost")
            << Edit([](auto &s) { s.setSw_func(4); }) << QList<Fault>{silent} << noReply
            << QByteArray("sw_func") << QVariant(4) << QVariant(4) << 2 << CallbackSetter(nullptr);
        QTest::newRow("pinto dragged 0 to 5, reply lost")
            << dragPinto(5) << QList<Fault>{silent} << noReply << QByteArray("pinto") << QVariant(5.0)
            << QVariant(5.0) << 2 << CallbackSetter(&LensSettingViewModel::setOnChangeAdjustmentPinto);
        QTest::newRow("ring angle applied, reply with another packet number")
            << Edit([](auto &s) { s.setRing_angle(3); s.commitRingAngle(false); })
            << QList<Fault>{Fault::of(Fault::Kind::CorruptPacketNumber)} << noReply
            << QByteArray("ring_angle") << QVariant(3.0) << QVariant(3.0) << 2
            << CallbackSetter(&LensSettingViewModel::setOnChangeRingAngle);
        QTest::newRow("focus time applied, reply garbled")
            << focusTime(1, 4, 5, 6) << QList<Fault>{crc} << noReply << QByteArray("focusSec1")
            << QVariant::fromValue(QList<int>{0, 5, 5, 0}) << QVariant::fromValue(QList<int>{0, 5, 5, 0})
            << 2 << CallbackSetter(&LensSettingViewModel::setOnChangeFocusDriveTime);
        // One near and far pair for each preset 0 to 5: preset 1 comes from the image, and preset
        // 4 was 0, 3 before the edit.
        QTest::newRow("AF-limit preset 4 applied, reply lost")
            << afLimit(4, 2, 11) << QList<Fault>{silent} << noReply << QByteArray("aflim_pos")
            << QVariant::fromValue(QList<QList<int>>{{0, 0}, {1, 5}, {0, 0}, {0, 0}, {2, 11}, {0, 0}})
            << QVariant::fromValue(QList<QList<int>>{{0, 0}, {1, 5}, {0, 0}, {0, 0}, {2, 11}, {0, 0}})
            << 2 << CallbackSetter(&LensSettingViewModel::setOnChangeAFLimit);
    }
    void writeWithoutAnAnswerShowsWhatTheLensHolds()
    {
        QFETCH(Edit, edit);
        QFETCH(QList<Fault>, faults);
        QFETCH(QString, key);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, edited);
        QFETCH(QVariant, shown);
        QFETCH(int, reads);
        QFETCH(CallbackSetter, callback);
        QList<bool> results;
        if (callback)
            (setting().*callback)([&](bool success) { results.append(success); });
        // The queue covers the write and the reads after the OK alike, so all faults are added
        // before the edit, in the order of the requests.
        for (const Fault &fault : faults)
            bench->lens().addFault(fault);
        // The page is noted and a popup opened first, because reading the lens back must change
        // neither of them.
        const int page = int(app().selected_menu());
        app().popup()->showPopup(PopupIds::PopupId::RingDirection, 0);

        edit(setting());

        QVERIFY(bench->waitForMessage(key));
        QVERIFY(app().lock());
        QCOMPARE(setting().property(property.constData()), edited);
        QCOMPARE(results, callback ? QList<bool>{false} : QList<bool>{});
        QCOMPARE(bench->reads(), 0);

        app().message()->answerOk();
        // While the lens is read, the lock holds: a change made meanwhile is not written.
        QCOMPARE(app().lock(), reads > 0);
        // One less than the sentinel's value, so that this change, if it were written, could be
        // told from the sentinel in the list of writes. It must not stay in the model's image
        // either, which has to equal the lens's after the reading.
        if (reads > 0)
            setting().setRing_function(ConnectedLens::SENTINEL - 1);
        QVERIFY(bench->settle());

        QCOMPARE(setting().property(property.constData()), shown);
        QVERIFY(setting().communication());
        QCOMPARE(bench->reads(), reads);
        if (reads > 0)
            QCOMPARE(setting().e2p(), bench->lens().settingsImage());
        QCOMPARE(int(app().selected_menu()), page);
        QVERIFY(app().popup()->show_popup());
        QVERIFY(!app().message()->show_message());
        QVERIFY(bench->writeSentinel());
        QCOMPARE(bench->writes().size(), 2);
        QCOMPARE(results.size(), callback ? 1 : 0);
    }

    // When the lens cannot be read back after a write without an answer, not even a second time,
    // nothing the model holds is known to be the lens's: the connection ends as when the settings
    // cannot be read while connecting, and the next connection starts afresh.
    void readBackThatFailsTwiceEndsTheConnection_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QList<Fault>>("faults"); // the write's reply, then the reads'
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("reads");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("held"); // what the lens holds in the end
        const Fault silent = Fault::of(Fault::Kind::Silent);
        const Fault crc = Fault::of(Fault::Kind::CorruptCrcLow);
        const Fault ordinary = Fault::of(Fault::Kind::Late);
        const QString loadError = "Home_LensSettingLoadError";
        const auto direction = Edit([](auto &s) { s.setDirection(0); });

        // The faults in order: the write's reply, block 0 in the first pass, then block 0 answered
        // and block 1 damaged in the second. That makes 1 + 2 = 3 reads.
        QTest::newRow("reply lost, block 0 lost, then block 1 damaged")
            << direction << QList<Fault>{silent, silent, ordinary, crc} << loadError << 3
            << QByteArray("direction") << QVariant(0);
        QTest::newRow("reply lost, block 0 lost twice")
            << direction << QList<Fault>{silent, silent, silent} << loadError << 2
            << QByteArray("direction") << QVariant(0);
        // The second pass decides the message: its refusal with 0x83 brings the camera message,
        // though the first pass failed over a damaged reply.
        QTest::newRow("reply garbled, block 1 garbled, then refused with camera status 0x83")
            << direction << QList<Fault>{crc, ordinary, crc, ordinary, Fault::of(Fault::Kind::Refuse, 0x83)}
            << "Connect_CameraConnectionStatusError" << 4 << QByteArray("direction") << QVariant(0);
        // The lens did not apply the write, so the next connection shows direction 1, where the
        // rows above find the 0 they wrote.
        QTest::newRow("not applied, error reply, block 0 refused twice")
            << direction
            << QList<Fault>{Fault::of(Fault::Kind::ErrorReply, 0x81), Fault::of(Fault::Kind::Refuse, 0x81),
                            Fault::of(Fault::Kind::Refuse, 0x81)}
            << loadError << 2 << QByteArray("direction") << QVariant(1);
        QTest::newRow("ring angle click, reply lost, block 0 lost twice")
            << Edit([](auto &s) { s.setRing_angle(3); s.commitRingAngle(false); })
            << QList<Fault>{silent, silent, silent} << loadError << 2 << QByteArray("ring_angle")
            << QVariant(3.0);
        QTest::newRow("AF-limit preset 4, reply lost, block 1 lost twice")
            << afLimit(4, 2, 11) << QList<Fault>{silent, ordinary, silent, ordinary, silent} << loadError
            << 4 << QByteArray("aflim_pos")
            << QVariant::fromValue(QList<QList<int>>{{0, 0}, {1, 5}, {0, 0}, {0, 0}, {2, 11}, {0, 0}});
    }
    void readBackThatFailsTwiceEndsTheConnection()
    {
        QFETCH(Edit, edit);
        QFETCH(QList<Fault>, faults);
        QFETCH(QString, key);
        QFETCH(int, reads);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, held);
        for (const Fault &fault : faults)
            bench->lens().addFault(fault);
        app().popup()->showPopup(PopupIds::PopupId::RingDirection, 0);

        edit(setting());
        // The first message reports the write; its OK starts the reading, and a second message
        // reports that this failed too.
        QVERIFY(bench->waitForMessage("Common_LensCommunicationError", 10000));
        app().message()->answerOk();

        // Up to two replies the lens never sends, each waited for to its time-out.
        QVERIFY(bench->waitForMessage(key, 10000));
        QCOMPARE(bench->reads(), reads);
        // The port closes while the second message is still open; the connection state and the
        // page change only with its OK.
        QVERIFY(QTest::qWaitFor([] { return !LensLink::usbSerialInterface().isOpen(); }, 3000));
        // Nothing of the image is left to be written back, and nothing is written meanwhile.
        QCOMPARE(setting().e2p(), QByteArray());
        QVERIFY(app().lock());
        QCOMPARE(app().connect_state(), ConnectStates::ConnectState::CONNECT_COMPLETE);

        app().message()->answerOk();

        QCOMPARE(app().connect_state(), ConnectStates::ConnectState::NOT_CONNECT);
        QCOMPARE(app().selected_menu(), MenuIds::MenuId::CONNECT);
        QVERIFY(!app().popup()->show_popup());
        QVERIFY(!app().lock());
        QVERIFY(!app().message()->show_message());
        // Still the one write of the edit: neither the failed reading nor the disconnection has
        // tried to write the old value back.
        QCOMPARE(bench->writes().size(), 1);

        // The next connection shows what the lens holds and writes again.
        QVERIFY(bench->connect());
        QCOMPARE(setting().property(property.constData()), held);
        QCOMPARE(setting().e2p(), bench->lens().settingsImage());
        QVERIFY(bench->writeSentinel());
        // Connecting again has begun a new list of writes, so the sentinel stands alone and the
        // edit's write is no longer in it.
        QCOMPARE(bench->writes(), Writes{ConnectedLens::sentinel()});
    }

    // A lens that stores an angle outside its range shows the nearest one; a click that fails
    // goes back to the angle shown, never to the stored one.
    void failedRingAngleClickGoesBackToTheAngleShown_data()
    {
        QTest::addColumn<QList<Fault>>("faults"); // the write's reply, then the reads'
        QTest::addColumn<QString>("key");
        QTest::newRow("refused") << QList<Fault>{Fault::of(Fault::Kind::Refuse, 0x85)} << "Common_LensError";
        QTest::newRow("not applied, error reply, lens read again")
            << QList<Fault>{Fault::of(Fault::Kind::ErrorReply, 0x81)} << "Common_LensCommunicationError";
    }
    void failedRingAngleClickGoesBackToTheAngleShown()
    {
        QFETCH(QList<Fault>, faults);
        QFETCH(QString, key);
        // The bench made by init() is dropped before its replacement is made, so that two
        // simulated lenses do not exist at once. The new lens stores -1 as its angle.
        bench.reset();
        bench = std::make_unique<ConnectedLens>(SettingsImageBuilder().ringAngle(-1).ringResponse(1).build());
        QVERIFY(bench->connect());
        // The stored -1 is shown as 0, the nearest angle in range, with the label 90.
        QCOMPARE(setting().ring_angle(), 0.0);
        QCOMPARE(app().ringAngleLabel(), QString("90"));
        for (const Fault &fault : faults)
            bench->lens().addFault(fault);

        // The first click after the connection, as the angle selector makes it.
        setting().setRing_angle(2);
        setting().commitRingAngle(false);
        QVERIFY(bench->waitForMessage(key));
        app().message()->answerOk();
        QVERIFY(bench->settle());

        // In the second row the lens is read again and still holds -1, which is brought to 0 once
        // more; in the first the model goes back to 0 by itself.
        QCOMPARE(setting().ring_angle(), 0.0);
        QCOMPARE(app().ringAngleLabel(), QString("90"));
        // The outer parentheses keep the macro from splitting its arguments at the commas inside
        // the braces.
        QCOMPARE(bench->writes(), (Writes{{0x003, bytes({0x02})}}));
    }

    void nothingIsWrittenWhileLocked_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<CallbackSetter>("callback");
        QTest::newRow("ring angle")
            << Edit([](auto &s) { s.setRing_angle(3); s.commitRingAngle(false); })
            << CallbackSetter(&LensSettingViewModel::setOnChangeRingAngle);
        QTest::newRow("pinto")
            << Edit([](auto &s) { s.setPinto(4); s.commitPinto(false); })
            << CallbackSetter(&LensSettingViewModel::setOnChangeAdjustmentPinto);
        QTest::newRow("focus time") << focusTime(3, 1, 1, 1)
                                    << CallbackSetter(&LensSettingViewModel::setOnChangeFocusDriveTime);
        QTest::newRow("AF limit") << afLimit(0, 1, 2)
                                  << CallbackSetter(&LensSettingViewModel::setOnChangeAFLimit);
        QTest::newRow("direction") << Edit([](auto &s) { s.setDirection(0); })
                                   << CallbackSetter(&LensSettingViewModel::setOnChangeRingDirection);
        QTest::newRow("bt_func") << Edit([](auto &s) { s.setBt_funcAt(1, 13); })
                                 << CallbackSetter(&LensSettingViewModel::setOnChangeButtonFunction);
    }
    void nothingIsWrittenWhileLocked()
    {
        QFETCH(Edit, edit);
        QFETCH(CallbackSetter, callback);
        QList<bool> results;
        (setting().*callback)([&](bool success) { results.append(success); });
        // The lock is set by hand, in place of a write that is still under way.
        app().setLock(true);

        edit(setting());

        // Released first, because the sentinel itself could not be written under the lock.
        app().setLock(false);
        QVERIFY(bench->writeSentinel());
        QCOMPARE(bench->writes(), Writes{ConnectedLens::sentinel()});
        QCOMPARE(results, QList<bool>{});
    }

    void commitFlagsAreClearedWhileLocked()
    {
        app().setLock(true);
        // A commit under the lock sends nothing but still clears its edit flags; the one for the
        // focus time clears the flags of all three digits.
        setting().commitRingAngle(false);
        setting().commitPinto(false);
        setting().commitFocusTime(0);
        // After the load every edit flag was set.
        QVERIFY(!setting().ring_angle_modify_now());
        QVERIFY(!setting().pinto_modify_now());
        QVERIFY(!setting().focusSec2_modify_now());
        QVERIFY(!setting().focusSec1_modify_now());
        QVERIFY(!setting().focusSec0_modify_now());
        app().setLock(false);
    }

    void dragBeginWritesNothingAndClearsTheFlag()
    {
        QVERIFY(setting().pinto_modify_now());
        setting().commitPinto(true);
        QVERIFY(!setting().pinto_modify_now());
        QVERIFY(!app().lock());
        // A change during the drag sets the flag again, while the old value stays at 0.0, where
        // the drag began, for a failed write to return to.
        setting().setPinto(3);
        QVERIFY(setting().pinto_modify_now());
        QCOMPARE(setting().pinto_oldValue(), 0.0);
    }

    void failedFocusTimeGoesBackToWhatTheLensHolds()
    {
        // 12.3 s loaded, then only the tenths changed and written: the lens holds 12.5 s.
        setting().setFocusSec0At(1, 5);
        // This write succeeds, so 12.5 s becomes the time to return to; a revert to the loaded
        // 12.3 s would show tenths 3.
        setting().commitFocusTime(1);
        QVERIFY(bench->settle());
        // Then only the seconds changed, and the lens refuses.
        bench->lens().addFault(Fault::of(Fault::Kind::Refuse, 0x85));
        // Makes 17.5 s, or 175 tenths: the 5 from the earlier write goes along, since a commit
        // sends the whole time and not one digit.
        setting().setFocusSec1At(1, 7);
        setting().commitFocusTime(1);
        QVERIFY(bench->waitForMessage("Common_LensError"));

        app().message()->answerOk();

        QCOMPARE(setting().focusSec2().value(1), 1);
        QCOMPARE(setting().focusSec1().value(1), 2);
        QCOMPARE(setting().focusSec0().value(1), 5);
        QVERIFY(bench->writeSentinel());
        QCOMPARE(bench->writes(), (Writes{{0x122, bytes({125, 0})}, {0x122, bytes({175, 0})},
                                          ConnectedLens::sentinel()}));
        QCOMPARE(bench->lens().settingsImage().mid(0x122, 2), bytes({125, 0}));
    }
};

// Each slot with a _data partner runs once for every row of its table, with init() and cleanup()
// around each row.
QTEST_MAIN(TestSettingWrites)
#include "tst_settingwrites.moc"
