// The popup model's restore chains end to end: a real application model connected to the
// simulated lens over a pty; "ButtonSelect_Back" must write the saved values back one write
// after another, as the bytes the lens receives show, and stop at a write that fails.
#include "ConnectedLens.h"
#include "PopupViewModel.h"
#include "SettingsImageBuilder.h"

#include <QTest>
#include <functional>
#include <memory>

using Fault = LensSimulator::Fault;
using PopupIds::PopupId;
using Writes = QList<SettingWrite>;
// Changes made while the popup is open, each waited for; false when one did not settle.
using Changes = std::function<bool(PopupViewModel &, ConnectedLens &)>;
using Restore = void (PopupViewModel::*)();
// Both types travel in data columns: a row carries the edits to make and the member function that
// takes them back.
Q_DECLARE_METATYPE(Changes)
Q_DECLARE_METATYPE(Restore)

namespace {

// Cannot be confused with a write's index, since these start at 0.
constexpr int NO_FAILURE = -1;

// Switch position 0 holds AF limit (long press) with preset 0 at near 1, far 5; position 1 a
// focus preset time of 12.3 s.
QByteArray image()
{
    // The expected writes of the rows come from these values. Near 1 and far 5 pack into 0x51, the
    // far index in the high four bits, and 2 and 4 into 0x42. The time 123 is the two bytes 123
    // and 0, low byte first. Ring response and AF fine adjustment are not set and count as 0.
    return SettingsImageBuilder()
        .direction(1)
        .ringAngle(1)
        .buttonFunction(0, 3)
        .buttonFunction(1, 22)
        .buttonFunction(2, 8)
        .buttonFunction(3, 9)
        .afLimitPreset(0, 1, 5)
        .afLimitPreset(3, 2, 4)
        .focusTime(0, 123)
        .focusTime(1, 123)
        .build();
}

bool nothing(PopupViewModel &, ConnectedLens &)
{
    return true;
}

// The three digits are set first and committed together, so the commit sees the complete new time.
// Returns only when the bench has settled, so that the next change does not meet a write still
// under way.
bool changeFocusTime(ConnectedLens &b, int position, int tens, int units, int tenths)
{
    LensSettingViewModel &s = b.setting();
    s.setFocusSec2At(position, tens);
    s.setFocusSec1At(position, units);
    s.setFocusSec0At(position, tenths);
    s.commitFocusTime(position);
    return b.settle();
}

bool changeAFLimit(ConnectedLens &b, int preset, int nearIndex, int farIndex)
{
    LensSettingViewModel &s = b.setting();
    // Has to be read before the setters run, because commitAFLimit takes the previous near and far
    // index; read afterwards, both would already be the new ones. The value() calls give 0 for a
    // preset that does not exist.
    const QList<int> before = s.aflim_pos().value(preset);
    s.setAflim_posAt(preset, 0, nearIndex);
    s.setAflim_posAt(preset, 1, farIndex);
    s.commitAFLimit(preset, before.value(0), before.value(1));
    return b.settle();
}

// The first page's row chosen as the editor does it.
bool chooseFunction(PopupViewModel &p, ConnectedLens &b, int code, bool isSelected)
{
    // The second page opens only after the function write has succeeded, so the page index is
    // looked at after settling. Callers pass true for isSelected when the code is the one the
    // position already holds.
    p.selectButtonFunction(code, isSelected);
    return b.settle() && p.page_index() == 1;
}


} // namespace

class TestPopupViewModel : public QObject
{
    Q_OBJECT
private:
    // Owns the simulated lens and the application model connected to it.
    std::unique_ptr<ConnectedLens> bench;
    // Belongs to the application in the bench, so it is valid only between init and cleanup.
    PopupViewModel *popup = nullptr;

    LensSettingViewModel &setting() { return bench->setting(); }

private slots:
    // Qt Test calls this before each test and each data row, so every case starts with a newly
    // connected lens holding the same image.
    void init()
    {
        bench = std::make_unique<ConnectedLens>(image());
        QVERIFY(bench->connect());
        popup = bench->app->popup();
    }
    void cleanup()
    {
        // Cleared first, so that the pointer does not outlive the application that owns the popup.
        popup = nullptr;
        bench.reset();
    }

    // The expected column is the complete list of writes a restore makes, in order, as address and
    // bytes. Page and selected matter for the editor rows; the other popups stay on page 0 and
    // their selected value is not compared.
    void restoreChain_data()
    {
        QTest::addColumn<int>("popupId");
        QTest::addColumn<int>("swId");
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<Restore>("restore");
        QTest::addColumn<int>("failingWrite"); // index among the restore's writes, refused 0x85
        QTest::addColumn<Writes>("expected");
        QTest::addColumn<bool>("open");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("selected");
        const int direction = int(PopupId::RingDirection);
        const int response = int(PopupId::RingResponse);
        const int pinto = int(PopupId::AdjustmentPinto);
        const int editor = int(PopupId::FunctionSelect);

        QTest::newRow("direction unchanged: closes at once")
            << direction << -1 << Changes(nothing) << &PopupViewModel::restoreRingDirection
            << NO_FAILURE << Writes{} << false << 0 << -1;
        QTest::newRow("direction changed: written back, then closed")
            << direction << -1
            << Changes([](auto &, auto &b) { b.setting().setDirection(2); return b.settle(); })
            << &PopupViewModel::restoreRingDirection << NO_FAILURE
            << Writes{{0x001, bytes({1})}} << false << 0 << -1;
        QTest::newRow("direction write refused: stays open")
            << direction << -1
            << Changes([](auto &, auto &b) { b.setting().setDirection(0); return b.settle(); })
            << &PopupViewModel::restoreRingDirection << 0 << Writes{{0x001, bytes({1})}} << true
            << 0 << -1;
        // Shared by three rows, which differ only in the write that is refused. The lens is left
        // with response 1 and angle 3 where the popup opened with 0 and 1, so a full restore needs
        // two writes.
        const Changes responseAndAngle = [](auto &, auto &b) {
            b.setting().setRing_response(1);
            // The response write has to be finished before the angle is edited, as an edit made
            // while another write is outstanding would not be handled the same way.
            if (!b.settle())
                return false;
            b.setting().setRing_angle(3);
            b.setting().commitRingAngle(false);
            return b.settle();
        };
        QTest::newRow("response and angle: response first, then angle, then closed")
            << response << -1 << responseAndAngle << &PopupViewModel::restoreRingResponse
            << NO_FAILURE << Writes{{0x002, bytes({0})}, {0x003, bytes({1})}} << false << 0 << -1;
        // The chain goes on only from the success of a write, so a refusal at the first step
        // leaves the second unsent.
        QTest::newRow("response refused: the angle is not written")
            << response << -1 << responseAndAngle << &PopupViewModel::restoreRingResponse << 0
            << Writes{{0x002, bytes({0})}} << true << 0 << -1;
        // There is no undo of steps already made: the response keeps its restored value although
        // the angle failed.
        QTest::newRow("angle refused: the response stays restored, popup open")
            << response << -1 << responseAndAngle << &PopupViewModel::restoreRingResponse << 1
            << Writes{{0x002, bytes({0})}, {0x003, bytes({1})}} << true << 0 << -1;
        // A step whose value has not changed is skipped without a write, and the chain moves
        // straight to the next one.
        QTest::newRow("only the angle: the response is passed over")
            << response << -1
            << Changes([](auto &, auto &b) {
                   b.setting().setRing_angle(0);
                   b.setting().commitRingAngle(false);
                   return b.settle();
               })
            << &PopupViewModel::restoreRingResponse << NO_FAILURE << Writes{{0x003, bytes({1})}}
            << false << 0 << -1;
        QTest::newRow("response popup unchanged: closes at once")
            << response << -1 << Changes(nothing) << &PopupViewModel::restoreRingResponse
            << NO_FAILURE << Writes{} << false << 0 << -1;
        QTest::newRow("AF fine adjustment: written back, then closed")
            << pinto << -1
            << Changes([](auto &, auto &b) {
                   // The commit with true comes before the edit and the one with false after it,
                   // so that the pair encloses the change from 0 to -4.
                   b.setting().commitPinto(true);
                   b.setting().setPinto(-4);
                   b.setting().commitPinto(false);
                   return b.settle();
               })
            << &PopupViewModel::restorePinto << NO_FAILURE << Writes{{0x013, bytes({0})}} << false
            << 0 << -1;
        QTest::newRow("AF fine adjustment unchanged: closes at once")
            << pinto << -1 << Changes(nothing) << &PopupViewModel::restorePinto << NO_FAILURE
            << Writes{} << false << 0 << -1;

        // The editor on switch position 0 (AF limit, long press; AF-limit preset 0).
        const Changes toFocusTimeWithNewTimesAndRange = [](auto &p, auto &b) {
            return chooseFunction(p, b, 22, false) && changeFocusTime(b, 0, 4, 5, 6)
                && changeAFLimit(b, 0, 2, 6);
        };
        QTest::newRow("editor: 3 to 22 with new times: times, then function 3, range not looked at")
            << editor << 0 << toFocusTimeWithNewTimesAndRange
            << &PopupViewModel::restoreFunctionSelect << NO_FAILURE
            << Writes{{0x120, bytes({123, 0})}, {0x050, bytes({3})}} << true << 0 << 3;
        // The details go first and the function last. When the times are refused, the editor is
        // still on the second page with 22 selected.
        QTest::newRow("editor: focus-time write refused: the function is not written")
            << editor << 0 << toFocusTimeWithNewTimesAndRange
            << &PopupViewModel::restoreFunctionSelect << 0 << Writes{{0x120, bytes({123, 0})}}
            << true << 1 << 22;
        // Here the times have gone back already and only the function is refused, so the page and
        // the selection stay at 22.
        QTest::newRow("editor: function write refused: second page stays")
            << editor << 0 << toFocusTimeWithNewTimesAndRange
            << &PopupViewModel::restoreFunctionSelect << 1
            << Writes{{0x120, bytes({123, 0})}, {0x050, bytes({3})}} << true << 1 << 22;
        QTest::newRow("editor: same function, nothing changed: first page, no write")
            << editor << 0
            << Changes([](auto &p, auto &b) { return chooseFunction(p, b, 3, true); })
            << &PopupViewModel::restoreFunctionSelect << NO_FAILURE << Writes{} << true << 0 << 3;
        // The range goes back as one byte, 0x51. The function is still 3, so no write to 0x050
        // follows.
        QTest::newRow("editor: AF-limit range changed: range written back, function kept")
            << editor << 0
            << Changes([](auto &p, auto &b) {
                   return chooseFunction(p, b, 3, true) && changeAFLimit(b, 0, 0, 7);
               })
            << &PopupViewModel::restoreFunctionSelect << NO_FAILURE
            << Writes{{0x010, bytes({0x51})}} << true << 0 << 3;
        // Function 7 also leads to the range, so a changed range is written before the old
        // function.
        QTest::newRow("editor: 3 to 7 and range changed: range, then function 3")
            << editor << 0
            << Changes([](auto &p, auto &b) {
                   return chooseFunction(p, b, 7, false) && changeAFLimit(b, 0, 3, 9);
               })
            << &PopupViewModel::restoreFunctionSelect << NO_FAILURE
            << Writes{{0x010, bytes({0x51})}, {0x050, bytes({3})}} << true << 0 << 3;
        // With function 3 chosen only the range is compared. The new time of 0.5 s stays in the
        // lens, and since the range is unchanged there is no write at all.
        QTest::newRow("editor: times changed under an AF-limit function: not written back")
            << editor << 0
            << Changes([](auto &p, auto &b) {
                   return chooseFunction(p, b, 3, true) && changeFocusTime(b, 0, 0, 0, 5);
               })
            << &PopupViewModel::restoreFunctionSelect << NO_FAILURE << Writes{} << true << 0 << 3;
        // Switch position 1 (focus preset time; AF-limit preset 3).
        QTest::newRow("editor on position 1: 22 to 4 with new range and times: range, function")
            << editor << 1
            << Changes([](auto &p, auto &b) {
                   return chooseFunction(p, b, 4, false) && changeAFLimit(b, 3, 1, 1)
                       && changeFocusTime(b, 1, 0, 3, 3);
               })
            << &PopupViewModel::restoreFunctionSelect << NO_FAILURE
            << Writes{{0x0E0, bytes({0x42})}, {0x051, bytes({22})}} << true << 0 << 22;
    }
    void restoreChain()
    {
        QFETCH(int, popupId);
        QFETCH(int, swId);
        QFETCH(Changes, changes);
        QFETCH(Restore, restore);
        QFETCH(int, failingWrite);
        QFETCH(Writes, expected);
        QFETCH(bool, open);
        QFETCH(int, page);
        QFETCH(int, selected);
        // The values to go back to are saved here, so the popup must open before the changes are
        // made.
        popup->showPopup(PopupId(popupId), swId);
        QVERIFY(popup->show_popup());
        QVERIFY(changes(*popup, *bench));
        // An error message from one of the changes would otherwise be taken for one caused by the
        // restore.
        QVERIFY(!bench->app->message()->show_message());
        // Drops the writes made by the changes, so that the list compared below holds only those
        // of the restore.
        bench->lens().clearReceivedFrames();
        // Simulator faults are used up in order, one for each reply. For failingWrite 1 the first
        // write gets an ordinary reply and the second is refused.
        if (failingWrite != NO_FAILURE) {
            for (int i = 0; i < failingWrite; ++i)
                bench->lens().addFault(Fault::of(Fault::Kind::Late)); // delay 0: an ordinary reply
            bench->lens().addFault(Fault::of(Fault::Kind::Refuse, 0x85));
        }

        (popup->*restore)();

        if (failingWrite != NO_FAILURE) {
            QVERIFY(bench->waitForMessage("Common_LensError"));
            bench->app->message()->answerOk();
        }
        QVERIFY(bench->settle());
        // Sends one known write after the chain. When it arrives last in the list, anything the
        // chain sent has arrived before it, so an unexpected additional write cannot be missed
        // through bad timing.
        QVERIFY(bench->writeSentinel());
        // A refused write is in the list as well, because the lens received it; only its effect is
        // missing.
        QCOMPARE(bench->writes(), expected + Writes{ConnectedLens::sentinel()});
        QCOMPARE(popup->show_popup(), open);
        QCOMPARE(popup->page_index(), page);
        if (popupId == int(PopupId::FunctionSelect))
            QCOMPARE(popup->select_bt_func_id(), selected);
        // The values written back are what the lens holds.
        for (const SettingWrite &write : expected.mid(0, failingWrite == NO_FAILURE ? expected.size() : failingWrite))
            QCOMPARE(bench->lens().settingsImage().mid(write.address, write.bytes.size()), write.bytes);
    }

    void aRefusedStepPutsBackTheValueBeforeTheRestore()
    {
        popup->showPopup(PopupId::RingResponse, -1);
        setting().setRing_response(1);
        QVERIFY(bench->settle());
        // Affects a single reply, so the second attempt further down meets a lens that answers
        // normally.
        bench->lens().addFault(Fault::of(Fault::Kind::Refuse, 0x85));

        popup->restoreRingResponse();
        // The model takes the restored value at once, before the lens has replied. That is why a
        // refusal has to put the 1 back.
        QCOMPARE(setting().ring_response(), 0);
        QVERIFY(bench->waitForMessage("Common_LensError"));
        bench->app->message()->answerOk();

        QCOMPARE(setting().ring_response(), 1);
        // Going back again starts the same chain, from the values saved at opening.
        popup->restoreRingResponse();
        QVERIFY(bench->settle());
        QVERIFY(!popup->show_popup());
        QCOMPARE(setting().ring_response(), 0);
        QCOMPARE(bench->lens().settingsImage().at(0x002), char(0));
    }

    // A restore needs the lock to write. Started while something else holds it, the model's value
    // changes to the saved 1, but no frame goes out and the popup stays open.
    void aChainStartedWhileLockedStopsWithItsCallbackSet()
    {
        popup->showPopup(PopupId::RingDirection, -1);
        setting().setDirection(0);
        QVERIFY(bench->settle());
        bench->lens().clearReceivedFrames();
        bench->app->setLock(true);

        popup->restoreRingDirection();

        QCOMPARE(setting().direction(), 1);
        bench->app->setLock(false);
        QVERIFY(bench->writeSentinel());
        // Only the sentinel arrives: releasing the lock does not send the missed write later.
        QCOMPARE(bench->writes(), Writes{ConnectedLens::sentinel()});
        QVERIFY(popup->show_popup());
        // The callback still waits: the next direction write that succeeds closes the popup.
        setting().setDirection(1);
        QVERIFY(bench->settle());
        QVERIFY(!popup->show_popup());
    }

    // Position 3 holds function 9. A refused write of 13 must leave the editor on the first page
    // with 9 selected, as the second page would otherwise offer details of a function the lens
    // does not have.
    void choosingAFunctionWritesItBeforeTheSecondPage_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("selected");
        QTest::newRow("written") << false << 1 << 13;
        QTest::newRow("refused") << true << 0 << 9;
    }
    void choosingAFunctionWritesItBeforeTheSecondPage()
    {
        QFETCH(bool, refused);
        QFETCH(int, page);
        QFETCH(int, selected);
        popup->showPopup(PopupId::FunctionSelect, 3, [] {}, [] {});
        if (refused)
            bench->lens().addFault(Fault::of(Fault::Kind::Refuse, 0x85));

        popup->selectButtonFunction(13, false);

        if (refused) {
            QVERIFY(bench->waitForMessage("Common_LensError"));
            bench->app->message()->answerOk();
        }
        QVERIFY(bench->settle());
        QCOMPARE(popup->page_index(), page);
        QCOMPARE(popup->select_bt_func_id(), selected);
        QVERIFY(bench->writeSentinel());
        // The same for both rows: the write is sent exactly once, and a refusal does not lead to a
        // retry.
        QCOMPARE(bench->writes(), (Writes{{0x053, bytes({13})}, ConnectedLens::sentinel()}));
    }

    // A selection made while the lock was set writes nothing and leaves its callback waiting; a
    // later write of the position's function, here on the second page, reports to it.
    void aSelectionLeftWaitingNeverTakesTheEditorPastTheSecondPage()
    {
        popup->showPopup(PopupId::FunctionSelect, 3);
        bench->app->setLock(true);
        popup->selectButtonFunction(12, false);
        bench->app->setLock(false);
        // The selection did not open the second page, as its write never went out, so the test
        // goes there by hand.
        popup->setPage_index(1);

        setting().setBt_funcAt(3, 13);
        QVERIFY(bench->settle());

        // The waiting callback from the earlier selection moves on to the second page. It has to
        // name that page and not add one to the index, or the editor would now stand on page 2.
        QCOMPARE(popup->page_index(), 1);
        QVERIFY(bench->writeSentinel());
        QCOMPARE(bench->writes(), (Writes{{0x053, bytes({13})}, ConnectedLens::sentinel()}));
    }

    // Position 0 uses preset 0, and positions 1 to 3 use presets 3 to 5, which is the position
    // plus 2. A position outside 0 to 3 leaves the preset as the popup before chose it: after
    // position 2, -1 still gives 4.
    void showPopupChoosesThePositionsAFLimitPreset_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("preset");
        QTest::newRow("position 2") << 0 << 2 << 4;
        QTest::newRow("position 3") << 0 << 3 << 5;
        QTest::newRow("position 1") << 0 << 1 << 3;
        QTest::newRow("-1 keeps the preset") << 2 << -1 << 4;
        QTest::newRow("4 keeps the preset") << 3 << 4 << 5;
    }
    void showPopupChoosesThePositionsAFLimitPreset()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, preset);
        popup->showPopup(PopupId::FunctionSelect, first);
        // A different popup on purpose, since the preset follows the position and not the kind of
        // popup.
        popup->showPopup(PopupId::RingDirection, second);
        QCOMPARE(popup->aflim_id(), preset);
        // The position itself is stored even when it is out of range, so -1 and 4 can be read back
        // here.
        QCOMPARE(popup->sw_id(), second);
        QCOMPARE(popup->page_index(), 0);
        QCOMPARE(popup->lens_setting(), bench->app->lens_setting());
    }

    void returnKeepsWhatWasWrittenAndCloses()
    {
        int yes = 0;
        int no = 0;
        // Counters and not flags, so that a callback run twice would be noticed as well.
        popup->showPopup(PopupId::RingDirection, -1, [&] { ++yes; }, [&] { ++no; });
        setting().setDirection(2);
        QVERIFY(bench->settle());
        bench->lens().clearReceivedFrames();

        popup->keepAndClose();

        QVERIFY(!popup->show_popup());
        QCOMPARE(yes, 1);
        QCOMPARE(no, 0);
        QCOMPARE(popup->popup_id(), PopupId::RingDirection);
        QVERIFY(bench->writeSentinel());
        // Closing sends nothing, because the edit was already written when it was made; the lens
        // goes on holding direction 2.
        QCOMPARE(bench->writes(), Writes{ConnectedLens::sentinel()});
        QCOMPARE(bench->lens().settingsImage().at(0x001), char(2));
    }

    // The index must not become negative, so going back from page 0 does nothing.
    void prevPageStopsAtTheFirstPage()
    {
        popup->showPopup(PopupId::FunctionSelect, 0);
        popup->setPage_index(1);
        popup->prevPage();
        QCOMPARE(popup->page_index(), 0);
        popup->prevPage();
        QCOMPARE(popup->page_index(), 0);
    }

    // A new popup starts with a lens setting model of its own, which is not the application's. It
    // can be edited, but it must neither take the application's lock nor send a frame. After
    // showPopup the popup uses the application's model.
    void beforeTheFirstPopupItsOwnModelWritesNothing()
    {
        PopupViewModel fresh(*bench->app->lens_setting());
        QVERIFY(fresh.lens_setting() != bench->app->lens_setting());
        QCOMPARE(fresh.show_popup(), false);
        QCOMPARE(fresh.popup_id(), PopupId::None);
        QCOMPARE(fresh.select_bt_func_id(), -1);
        fresh.lens_setting()->setDirection(2);
        // Checked before the sentinel, whose own write would make use of the lock.
        QVERIFY(!bench->app->lock());
        QVERIFY(bench->writeSentinel());
        QCOMPARE(bench->writes(), Writes{ConnectedLens::sentinel()});
    }
};

// Unlike the guiless macro, this one creates a GUI application when the Qt GUI module is linked
// in.
QTEST_MAIN(TestPopupViewModel)
#include "tst_popupviewmodel.moc"
