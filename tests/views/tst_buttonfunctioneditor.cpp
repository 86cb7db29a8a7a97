// The button-function editor's rules that need no window: the rows' families, which rows show,
// which section follows the chosen function, the position's picture and the AF-limit order rules,
// including the cases the screens never reach.
#include "AFLimitEdit.h"
#include "ButtonFunctionPage.h"
#include "ButtonFunctionRows.h"

#include <QTest>

using Section = ButtonFunctionPage::Section;
using Buddies = ButtonFunctionRows::Buddies;
using Ends = AFLimitEdit::Ends;
// Lets the test columns carry these types in a QVariant. The macro specializes a Qt template and
// so has to stand outside any namespace.
Q_DECLARE_METATYPE(Buddies)
Q_DECLARE_METATYPE(Ends)

namespace {

// The labels as the button item model has them: codes 11 and 14 to 21 have none.
QStringList labels()
{
    // The index is the code, so a code without a label keeps its place as an empty string; leaving
    // it out would shift all later codes.
    QStringList texts;
    for (int code = 0; code < 24; ++code)
        texts.append(code == 11 || (code >= 14 && code <= 21) ? QString() : QStringLiteral("label %1").arg(code));
    return texts;
}

} // namespace

// The rules are called with plain values and no page object, so the rows need no setup and do not
// depend on their order.
class TestButtonFunctionEditor : public QObject
{
    Q_OBJECT

private slots:
    void eachFamilyStandsForItsOtherCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<Buddies>("buddies");
        // -1 marks an unused place: code 1 has the single buddy 2, while code 3 has 4, 6 and 7.
        const Buddies none{-1, -1, -1};
        QTest::newRow("AF/MF long press") << 1 << Buddies{2, -1, -1};
        QTest::newRow("AF/MF click") << 2 << Buddies{1, -1, -1};
        QTest::newRow("AF limit long press") << 3 << Buddies{4, 6, 7};
        QTest::newRow("AF limit click") << 4 << Buddies{3, 6, 7};
        QTest::newRow("AF limit while pressed") << 6 << Buddies{4, 3, 7};
        QTest::newRow("AF limit while released") << 7 << Buddies{4, 3, 6};
        QTest::newRow("ring long press") << 12 << Buddies{13, -1, -1};
        QTest::newRow("ring click") << 13 << Buddies{12, -1, -1};
        // Includes codes outside the 24 labels, -1 and 24 to 26, which must have no buddies
        // either.
        for (int code : {-1, 0, 5, 8, 9, 10, 11, 16, 22, 23, 24, 25, 26})
            QTest::newRow(qPrintable(QStringLiteral("alone %1").arg(code))) << code << none;
    }
    void eachFamilyStandsForItsOtherCodes()
    {
        QFETCH(int, code);
        QFETCH(Buddies, buddies);
        QCOMPARE(ButtonFunctionRows::buddies(code), buddies);
    }

    void aRowIsSelectedByItsCodeOrABuddy_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("isSelected");
        QTest::newRow("own code") << 22 << 22 << true;
        // The row with id 7 stands for its whole family: the buddies of 7 are 4, 3 and 6, so a
        // selected 4 marks it.
        QTest::newRow("AF limit row, click held") << 4 << 7 << true;
        QTest::newRow("AF limit row, long press held") << 3 << 7 << true;
        QTest::newRow("AF/MF row, long press held") << 1 << 2 << true;
        QTest::newRow("ring row, AF/MF long press held") << 1 << 13 << false;
        // 5 and 10 lead to the same section but are not buddies, so neither marks the other's row.
        QTest::newRow("focus hold row, L-Fn2 held") << 10 << 5 << false;
        QTest::newRow("no function row, no function held") << 0 << 0 << true;
        // Before any popup opened nothing is chosen; the rows' "no buddy" must not match it.
        QTest::newRow("nothing chosen, focus hold row") << -1 << 5 << false;
        QTest::newRow("nothing chosen, AF/MF row") << -1 << 2 << false;
    }
    void aRowIsSelectedByItsCodeOrABuddy()
    {
        QFETCH(int, selected);
        QFETCH(int, id);
        QFETCH(bool, isSelected);
        QCOMPARE(ButtonFunctionRows::isSelected(selected, id), isSelected);
    }

    void aRowShowsWithALabelAndTheLensesSupport_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("supported");
        QTest::addColumn<QList<int>>("rows");
        // The result follows the order of the rows on screen, not of the codes. Twelve codes give
        // seven rows, as 1, 3, 4, 6 and 12 are only reached through a buddy's row.
        QTest::newRow("everything") << labels() << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 22, 23}
                                    << QList<int>{5, 2, 7, 22, 23, 13, 0};
        // Each of these codes is supported and has a label, yet none has a row of its own, so
        // nothing shows.
        QTest::newRow("alternatives alone") << labels() << QList<int>{1, 3, 4, 6, 10, 12} << QList<int>{};
        QStringList withoutFocusPreset = labels();
        // The lens still supports 22, so only the empty label can keep its row away.
        withoutFocusPreset[22].clear();
        QTest::newRow("an empty label") << withoutFocusPreset << QList<int>{0, 2, 22, 23}
                                        << QList<int>{2, 23, 0};
        // The list ends at code 7. Codes 13 and 22 are supported but lie past its end, and must be
        // left out without being read.
        QTest::newRow("labels missing") << labels().mid(0, 8) << QList<int>{0, 2, 5, 7, 13, 22}
                                        << QList<int>{5, 2, 7, 0};
    }
    void aRowShowsWithALabelAndTheLensesSupport()
    {
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, supported);
        QFETCH(QList<int>, rows);
        QCOMPARE(ButtonFunctionRows::shownRows(labels, [&](int code) { return supported.contains(code); }), rows);
    }

    void theSectionFollowsTheChosenFamily_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<Section>("withLFn2");
        // Only 5 and 10 differ between the two columns: their section needs L-Fn2.
        QTest::addColumn<Section>("withoutLFn2");
        QTest::newRow("0") << 0 << Section::None << Section::None;
        QTest::newRow("1") << 1 << Section::AfMfOperation << Section::AfMfOperation;
        QTest::newRow("2") << 2 << Section::AfMfOperation << Section::AfMfOperation;
        for (int code : {3, 4, 6, 7})
            QTest::newRow(qPrintable(QString::number(code))) << code << Section::AFLimit << Section::AFLimit;
        QTest::newRow("5") << 5 << Section::FocusHold << Section::None;
        QTest::newRow("10") << 10 << Section::FocusHold << Section::None;
        QTest::newRow("12") << 12 << Section::RingOperation << Section::RingOperation;
        QTest::newRow("13") << 13 << Section::RingOperation << Section::RingOperation;
        QTest::newRow("22") << 22 << Section::FocusTime << Section::FocusTime;
        QTest::newRow("23") << 23 << Section::FocusTime << Section::FocusTime;
        // Codes without a section, unknown ones such as -1 and 99 among them, must give None in
        // both cases.
        for (int code : {-1, 8, 9, 11, 16, 17, 18, 24, 25, 99})
            QTest::newRow(qPrintable(QString::number(code))) << code << Section::None << Section::None;
    }
    void theSectionFollowsTheChosenFamily()
    {
        QFETCH(int, chosen);
        QFETCH(Section, withLFn2);
        QFETCH(Section, withoutLFn2);
        QCOMPARE(ButtonFunctionPage::sectionFor(chosen, true), withLFn2);
        QCOMPARE(ButtonFunctionPage::sectionFor(chosen, false), withoutLFn2);
    }

    void theHeaderTellsTheTwoPositionSwitchApart_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("twoPositions");
        QTest::addColumn<QString>("otherwise");
        QTest::newRow("button") << 0 << "icon_custom_button" << "icon_custom_button";
        QTest::newRow("1") << 1 << "icon_switch_2type_up" << "icon_switch_3type_up";
        // The same position is the lower one of two but the middle one of three, which is why the
        // count is needed.
        QTest::newRow("2") << 2 << "icon_switch_2type_low" << "icon_switch_3type_middle";
        // A switch with two positions has no third, so there is no picture for it.
        QTest::newRow("3") << 3 << "" << "icon_switch_3type_low";
        QTest::newRow("4") << 4 << "" << "";
        QTest::newRow("-1") << -1 << "" << "";
    }
    void theHeaderTellsTheTwoPositionSwitchApart()
    {
        QFETCH(int, position);
        QFETCH(QString, twoPositions);
        QFETCH(QString, otherwise);
        QCOMPARE(ButtonFunctionPage::headerIconFor(position, 2), twoPositions);
        // Only a count of exactly 2 chooses the two-position pictures; all of these, 0 and 1
        // included, get the others.
        for (int count : {0, 1, 3, 4})
            QCOMPARE(ButtonFunctionPage::headerIconFor(position, count), otherwise);
    }

    void eachPositionHasItsAFLimitPreset()
    {
        // Position 0 uses preset 0 and positions 1 to 3 use presets 3 to 5; a position outside
        // that range gives -1. The extra parentheses keep the macro from splitting the lists at
        // their commas.
        QCOMPARE((QList<int>{ButtonFunctionPage::afLimitPreset(-1), ButtonFunctionPage::afLimitPreset(0),
                             ButtonFunctionPage::afLimitPreset(1), ButtonFunctionPage::afLimitPreset(2),
                             ButtonFunctionPage::afLimitPreset(3), ButtonFunctionPage::afLimitPreset(4)}),
                 (QList<int>{-1, 0, 3, 4, 5, -1}));
    }

    // Ends a picker cannot give (a near end at the table's last entry, a far end at its first)
    // still stay inside the table.
    void theOrderRulesKeepTheEndsInTheTable_data()
    {
        QTest::addColumn<Ends>("ends");
        // Here the near end stays and the far end moves to one above it; in the next column the
        // far end stays and the near end moves to one below. {7, 3} becomes {7, 8} or {2, 3}.
        QTest::addColumn<Ends>("farPushed");
        QTest::addColumn<Ends>("nearPushed");
        QTest::newRow("in order") << Ends{2, 5} << Ends{2, 5} << Ends{2, 5};
        QTest::newRow("equal") << Ends{5, 5} << Ends{5, 6} << Ends{4, 5};
        QTest::newRow("crossed") << Ends{7, 3} << Ends{7, 8} << Ends{2, 3};
        // The far end would have to be 12, but the last index is 11, so the ends stay equal.
        QTest::newRow("at the last entry") << Ends{11, 11} << Ends{11, 11} << Ends{10, 11};
        // Only the end being moved is limited: near keeps its 14 while far stops at 11.
        QTest::newRow("beyond the table") << Ends{14, 2} << Ends{14, 11} << Ends{1, 2};
        // The near end cannot go below 0, so here too the ends stay equal.
        QTest::newRow("at the first entry") << Ends{0, 0} << Ends{0, 1} << Ends{0, 0};
        QTest::newRow("far at the first entry") << Ends{4, 0} << Ends{4, 5} << Ends{0, 0};
    }
    void theOrderRulesKeepTheEndsInTheTable()
    {
        QFETCH(Ends, ends);
        QFETCH(Ends, farPushed);
        QFETCH(Ends, nearPushed);
        Ends pushed = ends;
        // 12 is the number of table entries, so the highest index is 11.
        AFLimitEdit::pushFarAbove(pushed, 12);
        QCOMPARE(pushed, farPushed);
        // The first push changed the copy, so the second rule has to start again from the original
        // ends.
        pushed = ends;
        AFLimitEdit::pushNearBelow(pushed);
        QCOMPARE(pushed, nearPushed);
    }
};

// Runs without a GUI application, which is enough because no rule here needs a window.
QTEST_GUILESS_MAIN(TestButtonFunctionEditor)

#include "tst_buttonfunctioneditor.moc"
