/*
 * Chooses what the message panel shows for one entry, given its raw type and id. showTooltip()
 * first drops the entry without help, then turns the raw type into a FunctionType and goes on to
 * the button tooltip, to showRingTooltip() or to a plain explanation. Nothing is cached here: the
 * ring and adjustment texts are read from their item models at each call.
 */
#include "FunctionHelp.h"

#include "AppViewModel.h"
#include "ButtonFunc.h"
#include "FunctionType.h"

using FunctionTypes::FunctionType;

FunctionHelp::FunctionHelp(QObject *parent)
    : QObject(parent)
    , app(AppViewModel::shared())
{
}

bool FunctionHelp::hasTooltip(int type, int id)
{
    // Both parts must match, because an id only has meaning within its type: the number of NONE
    // may belong to a real entry of another type.
    return !(type == int(FunctionType::CUSTOM) && id == int(ButtonFuncs::ButtonFunc::NONE));
}

void FunctionHelp::showTooltip(int type, int id, const QString &title) const
{
    if (!hasTooltip(type, id))
        return;
    const std::optional<FunctionType> kind = FunctionTypes::functionTypeFromRaw(type);
    // The type arrives as a plain int, so a number that is no FunctionType ends here without a
    // panel.
    if (!kind)
        return;
    switch (*kind) {
    case FunctionType::CUSTOM:
        app.message()->showButtonFunctionTooltip(app.popup()->sw_id(), id, [] {});
        break;
    case FunctionType::RING:
        showRingTooltip(id, title);
        break;
    case FunctionType::ADJUST:
        app.message()->showTooltip(title, app.adjust_item()->explanation(id), QString(), QString(),
                                   QString(), QString());
        break;
    }
}

void FunctionHelp::showRingTooltip(int ring, const QString &title) const
{
    const RingItemModel &item = *app.ring_item();
    // A Nikon Z lens has a third choice, whose description stands first without a label there and
    // last without a label elsewhere: either way the panel shows the first two choices only.
    if (app.basic_info()->mountType() == MountTypes::MountType::NikonZ) {
        // The three labels and the three descriptions pair up by position, so moving one means
        // moving the other: here the empty label and description3 both come first.
        app.message()->showTooltip3(title, item.explanation(ring), QString(), item.label1(ring),
                                    item.label2(ring), item.description3(ring),
                                    item.description1(ring), item.description2(ring));
    } else {
        app.message()->showTooltip3(title, item.explanation(ring), item.label1(ring),
                                    item.label2(ring), QString(), item.description1(ring),
                                    item.description2(ring), item.description3(ring));
    }
}
