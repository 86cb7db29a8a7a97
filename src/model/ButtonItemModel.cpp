/*
 * Turns a function code into display texts by way of constant tables of translation keys. familyOf
 * maps the code to a Family, shownRow picks one of its tooltip rows and drops it when the lens
 * lacks the operation, and text looks the key up. Labels take a shorter path: the constructor
 * stores them in a list whose index is the code, and later calls read that list. The lens object
 * is held by reference and asked again whenever support matters, so it must outlive this model.
 */
#include "ButtonItemModel.h"

#include "BasicInfoViewModel.h"
#include "ButtonFunc.h"
#include "LocalizedText.h"

namespace {

using ButtonFuncs::ButtonFunc;
using MountTypes::MountType;

// `function_labels` names the codes 0 to 23.
constexpr int LABEL_COUNT = 24;

// One row of a function's tooltip: an operation and what it does. The row shows only on a lens
// that supports the function code `needs` (-1: on every lens).
struct TooltipRow
{
    const char *label;
    const char *description;
    int needs;
};

// Leaving out `needs` gives -1, so a row depends on the lens only where its table entry names a
// code.
constexpr TooltipRow row(const char *label, const char *description, int needs = -1)
{
    return {label, description, needs};
}

// Counts as shown on every lens, since its `needs` is -1, but both keys are null and so both texts
// come out empty.
constexpr TooltipRow noRow = row(nullptr, nullptr);

// The text keys of a family of function codes; a missing key gives an empty text.
struct Family
{
    const char *label;
    const char *explanation;
    const char *explanationDescription;
    TooltipRow click;
    TooltipRow longClick;
    TooltipRow afLimitClick;
    TooltipRow afLimitLongClick;
};

constexpr Family unusedTexts{
    .label = "ButtonSelect_FunctionUnused",
    .explanation = "ButtonSelect_UnusedExplanation",
    .explanationDescription = "ButtonSelect_UnusedExplanationDescription",
    .click = noRow,
    .longClick = noRow,
    .afLimitClick = noRow,
    .afLimitLongClick = noRow,
};

// Codes 1 and 2 share these texts, so the tooltip explains both the click and the long press
// whichever of the two is asked about.
constexpr Family afMfSwitchTexts{
    .label = "ButtonSelect_FunctionAfMfSwitch",
    .explanation = "ButtonSelect_AfMfSwitchExplanation",
    .explanationDescription = "ButtonSelect_AfMfSwitchExplanationDescription",
    .click = row("ButtonSelect_LabelClick", "ButtonSelect_AfMfSwitchExplanationDescription1"),
    .longClick =
        row("ButtonSelect_LabelLongClick", "ButtonSelect_AfMfSwitchExplanationDescription2"),
    .afLimitClick = noRow,
    .afLimitLongClick = noRow,
};

// Each row names one of the four AF-limit operations, so it shows only where the lens has it.
constexpr Family afLimitTexts{
    .label = "ButtonSelect_FunctionAfLimitOnOff",
    .explanation = "ButtonSelect_AfLimitOnOffExplanation",
    .explanationDescription = "ButtonSelect_AfLimitOnOffExplanationDescription",
    .click = row("ButtonSelect_LabelWhileRelease",
                 "ButtonSelect_AfLimitOnOffExplanationDescription4",
                 int(ButtonFunc::AFLIMIT_WHILE_RELEASE)),
    .longClick = row("ButtonSelect_LabelWhilePress",
                     "ButtonSelect_AfLimitOnOffExplanationDescription3",
                     int(ButtonFunc::AFLIMIT_WHILE_PRESS)),
    .afLimitClick = row("ButtonSelect_LabelAFLimitClick",
                        "ButtonSelect_AfLimitOnOffExplanationDescription1",
                        int(ButtonFunc::AFLIMIT_CLICK)),
    .afLimitLongClick = row("ButtonSelect_LabelAFLimitLongClick",
                            "ButtonSelect_AfLimitOnOffExplanationDescription2",
                            int(ButtonFunc::AFLIMIT_LONG_PRESS)),
};

// The help text of the first focus-hold button depends on the mount; the second has none.
constexpr Family focusHoldTexts{
    .label = "ButtonSelect_FunctionAsign",
    .explanation = nullptr,
    .explanationDescription = nullptr,
    .click = noRow,
    .longClick = noRow,
    .afLimitClick = noRow,
    .afLimitLongClick = noRow,
};

// The rows have no label key: their label is empty while their description is not, so an empty
// label alone does not mean that the row is absent.
constexpr Family focusPresetTexts{
    .label = "ButtonSelect_FunctionFocusPreset",
    .explanation = "ButtonSelect_FocusPresetExplanation",
    .explanationDescription = "ButtonSelect_FocusPresetExplanationDescription",
    .click = row(nullptr, "ButtonSelect_FocusPresetExplanationDescription1"),
    .longClick = row(nullptr, "ButtonSelect_FocusPresetExplanationDescription2"),
    .afLimitClick = noRow,
    .afLimitLongClick = noRow,
};

constexpr Family abFocusTexts{
    .label = "ButtonSelect_FunctionABFocus",
    .explanation = "ButtonSelect_ABFocusExplanation",
    .explanationDescription = "ButtonSelect_ABFocusExplanationDescription",
    .click = row(nullptr, "ButtonSelect_ABFocusExplanationDescription1"),
    .longClick = row(nullptr, "ButtonSelect_ABFocusExplanationDescription2"),
    .afLimitClick = noRow,
    .afLimitLongClick = noRow,
};

constexpr Family ringSwitchTexts{
    .label = "ButtonSelect_FunctionMfMiSwitch",
    .explanation = "ButtonSelect_MfMiSwitchExplanation",
    .explanationDescription = "ButtonSelect_MfMiSwitchExplanationDescription",
    .click = row("ButtonSelect_LabelClick", "ButtonSelect_MfMiSwitchExplanationDescription1"),
    .longClick =
        row("ButtonSelect_LabelLongClick", "ButtonSelect_MfMiSwitchExplanationDescription2"),
    .afLimitClick = noRow,
    .afLimitLongClick = noRow,
};

// Codes the utility does not offer: no label, only the names of the two operations.
constexpr Family unofferedTexts{
    .label = nullptr,
    .explanation = nullptr,
    .explanationDescription = nullptr,
    .click = row("ButtonSelect_LabelClick", nullptr),
    .longClick = row("ButtonSelect_LabelLongClick", nullptr),
    .afLimitClick = noRow,
    .afLimitLongClick = noRow,
};

// Differs from unofferedTexts in its rows: here even the names of the two operations are empty.
constexpr Family noTexts{nullptr, nullptr, nullptr, noRow, noRow, noRow, noRow};

// The result refers to a constant with static lifetime, which is why shownRow may hand out a
// pointer into it.
const Family &familyOf(int code)
{
    // Has to come before the conversion, which gives no case for a negative code either; without
    // this test -1 would get the click and long-click labels of unofferedTexts.
    if (code < 0)
        return noTexts;
    const auto func = ButtonFuncs::buttonFuncFromRaw(code);
    // Code 11, for example, ends here: its label is empty, yet its click row still has a label.
    if (!func)
        return unofferedTexts;
    switch (*func) {
    case ButtonFunc::NONE:
        return unusedTexts;
    case ButtonFunc::AFMF_SWITCH_LONG_PRESS:
    case ButtonFunc::AFMF_SWITCH_CLICK:
        return afMfSwitchTexts;
    case ButtonFunc::AFLIMIT_LONG_PRESS:
    case ButtonFunc::AFLIMIT_CLICK:
    case ButtonFunc::AFLIMIT_WHILE_PRESS:
    case ButtonFunc::AFLIMIT_WHILE_RELEASE:
        return afLimitTexts;
    case ButtonFunc::FOCUS_HOLD:
    case ButtonFunc::FOCUS_HOLD2:
        return focusHoldTexts;
    case ButtonFunc::FOCUS_PRESET:
    case ButtonFunc::FOCUS_PRESET_TIME:
        return focusPresetTexts;
    case ButtonFunc::AB_FOCUS:
    case ButtonFunc::AB_FOCUS_TIME:
        return abFocusTexts;
    case ButtonFunc::RING_SWITCH_LONG_PRESS:
    case ButtonFunc::RING_SWITCH_CLICK:
        return ringSwitchTexts;
    // Known codes without texts of their own are listed instead of being left to a default, so a
    // compiler that checks enum switches can point out a newly added enumerator. They end in the
    // same family as unknown codes.
    case ButtonFunc::ZS_ONOFF_LONG_PRESS:
    case ButtonFunc::ZS_ONOFF_CLICK:
    case ButtonFunc::ZS_MODE:
    case ButtonFunc::IRIS_PRESET_TIME:
    case ButtonFunc::AB_IRIS_TIME:
        break;
    }
    return unofferedTexts;
}

// A null key skips the lookup, so table entries can leave a text out without a placeholder key.
QString text(const char *key)
{
    return key ? LocalizedText::text(QString::fromLatin1(key)) : QString();
}

// The row of `code`'s tooltip, or none where the lens lacks its operation.
const TooltipRow *shownRow(const BasicInfoViewModel &lens, int code, TooltipRow Family::*row)
{
    // The member pointer selects which of the four rows to read. The lens is asked about the row's
    // own `needs`, not about `code`: for code 4 and the click row that is 7,
    // AFLIMIT_WHILE_RELEASE. A negative `needs` ends the test before the lens is asked.
    const TooltipRow &shown = familyOf(code).*row;
    return shown.needs < 0 || lens.isButtonFunctionSupported(shown.needs) ? &shown : nullptr;
}

QString rowLabel(const BasicInfoViewModel &lens, int code, TooltipRow Family::*row)
{
    const TooltipRow *shown = shownRow(lens, code, row);
    return shown ? text(shown->label) : QString();
}

QString rowDescription(const BasicInfoViewModel &lens, int code, TooltipRow Family::*row)
{
    const TooltipRow *shown = shownRow(lens, code, row);
    return shown ? text(shown->description) : QString();
}

} // namespace

// The initializer stores a reference to the caller's object, not a copy, so support answers change
// along with that object.
ButtonItemModel::ButtonItemModel(const BasicInfoViewModel &basicInfo, QObject *parent)
    : QObject(parent), basicInfo(basicInfo)
{
    // Codes without a label are appended as empty strings too; skipping them would shift every
    // later entry away from its code. Codes 24 and 25 lie beyond the list and read as empty, which
    // matches their family, as it has no label.
    for (int code = 0; code < LABEL_COUNT; ++code)
        m_function_labels.append(text(familyOf(code).label));
}

void ButtonItemModel::setMountType(MountTypes::MountType mount)
{
    // Setting the same mount again emits nothing. The signal matters beyond the property, because
    // functionLabel and explanation also read the mount and a view has to ask them again after a
    // change.
    if (m_mountType == mount)
        return;
    m_mountType = mount;
    emit mountTypeChanged();
}

QString ButtonItemModel::functionLabel(int code) const
{
    // value() returns an empty string for a negative index or one past the end, so no range check
    // is needed. The string is a copy, and a suffix added below never reaches the stored list.
    QString label = m_function_labels.value(code);
    // A Nikon Z body has two focus-hold buttons on such a lens: name the one each function uses.
    if (m_mountType == MountType::NikonZ
        && basicInfo.isButtonFunctionSupported(int(ButtonFunc::FOCUS_HOLD2))) {
        // On such a lens code 5 gets "(L-Fn)" and code 10 gets "(L-Fn2)"; without the suffixes the
        // two would read the same, since both take their label from focusHoldTexts.
        if (code == int(ButtonFunc::FOCUS_HOLD))
            label += QStringLiteral("(L-Fn)");
        else if (code == int(ButtonFunc::FOCUS_HOLD2))
            label += QStringLiteral("(L-Fn2)");
    }
    return label;
}

QString ButtonItemModel::explanation(int code) const
{
    // Only code 5 is diverted. Code 10 goes on to focusHoldTexts, whose explanation key is null,
    // and gives an empty text.
    if (code == int(ButtonFunc::FOCUS_HOLD))
        return focusHoldExplanation();
    return text(familyOf(code).explanation);
}

QString ButtonItemModel::focusHoldExplanation() const
{
    const char *general = m_mountType == MountType::NikonZ ? "ButtonSelect_AsignExplanationForZ"
                                                           : "ButtonSelect_AsignExplanation";
    // Stays null if the mount matches no case; text then yields an empty second part instead of
    // reading an unset pointer.
    const char *procedure = nullptr;
    switch (m_mountType) {
    case MountType::SonyE: procedure = "ButtonSelect_FunctionProcedureSony"; break;
    case MountType::CanonRF: procedure = "ButtonSelect_FunctionProcedureCANON"; break;
    case MountType::NikonZ: procedure = "ButtonSelect_FunctionProcedureNIKON"; break;
    case MountType::FujiX: procedure = "ButtonSelect_FunctionProcedureFUJI"; break;
    }
    // The general text comes first and the steps for the mount follow on a new line. The line
    // break is added even when one of the two is empty.
    return text(general) + QLatin1Char('\n') + text(procedure);
}

QString ButtonItemModel::explanationDescription(int code) const
{
    return text(familyOf(code).explanationDescription);
}

// The row is named after its slot, not its wording: for AF-limit codes 3, 4, 6 and 7 this slot
// holds the while-release operation, and the label is empty unless the lens supports code 7.
QString ButtonItemModel::clickLabel(int code) const
{
    return rowLabel(basicInfo, code, &Family::click);
}

QString ButtonItemModel::clickDescription(int code) const
{
    return rowDescription(basicInfo, code, &Family::click);
}

// For the AF-limit codes this slot holds the while-press operation, shown only if the lens
// supports code 6.
QString ButtonItemModel::longClickLabel(int code) const
{
    return rowLabel(basicInfo, code, &Family::longClick);
}

QString ButtonItemModel::longClickDescription(int code) const
{
    return rowDescription(basicInfo, code, &Family::longClick);
}

// Only the AF-limit family fills this slot and the next one, so codes outside it get empty texts
// here.
QString ButtonItemModel::afLimitClickLabel(int code) const
{
    return rowLabel(basicInfo, code, &Family::afLimitClick);
}

QString ButtonItemModel::afLimitClickDescription(int code) const
{
    return rowDescription(basicInfo, code, &Family::afLimitClick);
}

QString ButtonItemModel::afLimitLongClickLabel(int code) const
{
    return rowLabel(basicInfo, code, &Family::afLimitLongClick);
}

QString ButtonItemModel::afLimitLongClickDescription(int code) const
{
    return rowDescription(basicInfo, code, &Family::afLimitLongClick);
}

bool ButtonItemModel::isFunctionAvailable(int code) const
{
    // The label is tested first, so a code without one is refused whatever the lens reports: code
    // 16 has an empty label and is unavailable even on a lens that supports it.
    return !m_function_labels.value(code).isEmpty() && basicInfo.isButtonFunctionSupported(code);
}
