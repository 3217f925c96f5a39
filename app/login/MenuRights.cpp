/*
 * Decides which menu items a user sees, from fixed item lists and the user's level.
 * applyMenuRights sets the visibility of the menu's actions, while itemShownTo answers the same
 * question for one item without a menu, and currentUserMayOpen asks it for the logged-in user. The
 * two deciding functions repeat the same rules separately, so a change to one must be made in the
 * other as well.
 */
#include "app/login/MenuRights.h"
#include "app/login/TZORLOGIN.h"
#include "platform/core/Settings.h"

#include <QAction>

namespace qvs {

namespace {
QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* n : list)
        out << QString::fromLatin1(n);
    return out;
}
}  // namespace

// Each block opens to levels up to its threshold, so a lower level sees more. An item in no block
// and in no other list is not governed by level at all.
const std::vector<RightsBlock>& rightsThresholds()
{
    static const std::vector<RightsBlock> blocks{
        {"2", names({"qv_IMA080F1", "qv_IMA160F1", "qv_CON", "qv_JUG011F1", "qv_JUG030F1", "qv_JUG040F1",
                     "qv_JUG050F1", "qv_REQ090F1", "qv_HEL050F1"})},
        {"5", names({"qv_IMA010F1", "qv_IMA020F1", "qv_IMA031F1", "qv_IMA070F1", "qv_IMA120F1", "qv_IMA050F1",
                     "qv_IMA100F1", "qv_IMD100F1", "qv_IMD001F1", "qv_IMD002F1", "qv_IMD010F1", "qv_IMD020F1",
                     "qv_IMD030F1", "qv_IMD050F1", "qv_EXM020F1", "qv_RLT050F1", "qv_IMD110F1", "qv_JUG020F1",
                     "qv_CHL010F1", "qv_CHL020F1"})},
        {"6", names({"qv_RLT011F1", "qv_RLT012F1", "qv_RLT014F1", "qv_RLT020F1", "qv_RLT031F1", "qv_RLT060F1",
                     "qv_HEL010F1", "qv_HEL011F1", "qv_HEL020F1", "qv_HEL021F1", "qv_HEL030F1", "qv_HEL031F1",
                     "qv_HEL040F1", "qv_HEL060F1", "qv_HEL070F1", "qv_IMD060F1"})},
        {"8", names({"qv_IMA060F1", "qv_IMA130F1", "qv_IMA150F1", "qv_IMD040F1", "qv_JUG060F1", "qv_OUT",
                     "qv_CLO010F1", "qv_PRN020F1", "qv_PRN021F1", "qv_PRN060F1", "qv_PRN080F1", "qv_PRN090F1",
                     "qv_PRN100F1", "qv_PRN110F1", "qv_PRN120F1", "qv_PRN130F1", "qv_PRN140F1", "qv_PRN150F1",
                     "qv_PRN160F1", "qv_PRN170F1", "qv_PRN190F1", "qv_PRN200F1", "qv_REQ010F1", "qv_REQ050F1",
                     "qv_REQ060F1", "qv_REQ070F1", "qv_REQ100F1", "qv_REQ110F1", "qv_REQ120F1", "qv_REQ130F1",
                     "qv_PRN030F1", "qv_PRN040F1", "qv_PRN050F1", "qv_PRN070F1", "qv_TNG010F1", "qv_TNG020F1",
                     "qv_TNG030F1", "qv_TNG050F1", "qv_TNG060F1", "qv_TNG070F1", "qv_TNG080F1", "qv_TNG100F1"})},
        {"9", names({"qv_IMD070F1"})},
    };
    return blocks;
}

// The complete set that level "A" gains from the lists. qv_CLO is in no threshold block, so this
// is the one list that names it.
const QStringList& rightsLevelA()
{
    static const QStringList l = names({"qv_IMA060F1", "qv_CLO", "qv_CLO010F1", "qv_REQ050F1", "qv_REQ060F1"});
    return l;
}

// Hidden at every level, though not for the administrator: qv_IMA110F1, qv_IMA140F1, qv_RLT030F1
// and qv_JUG013F1 are here and in administratorShown as well.
const QStringList& rightsHidden()
{
    static const QStringList l =
        names({"qv_IMA040F1", "qv_IMA090F1", "qv_IMA110F1", "qv_IMA140F1", "qv_EXM010F1", "qv_RLT013F1",
               "qv_RLT030F1", "qv_RLT070F1", "qv_JUG013F1", "qv_CLO020F1", "qv_REQ030F1", "qv_REQ080F1",
               "qv_TNG040F1"});
    return l;
}

const QStringList& administratorShown()
{
    static const QStringList l = names(
        {"qv_IMA010F1", "qv_IMA020F1", "qv_IMA031F1", "qv_IMA050F1", "qv_IMA060F1", "qv_IMA070F1", "qv_IMA080F1",
         "qv_IMA100F1", "qv_IMA110F1", "qv_IMA120F1", "qv_IMA130F1", "qv_IMA140F1", "qv_IMD001F1", "qv_IMD002F1",
         "qv_IMD010F1", "qv_IMD020F1", "qv_IMD030F1", "qv_IMD040F1", "qv_IMD050F1", "qv_IMD070F1", "qv_EXM020F1",
         "qv_RLT050F1", "qv_IMD100F1", "qv_IMD110F1", "qv_CON", "qv_RLT030F1", "qv_RLT031F1", "qv_RLT011F1",
         "qv_RLT012F1", "qv_RLT014F1", "qv_RLT020F1", "qv_RLT060F1", "qv_JUG011F1", "qv_JUG013F1", "qv_JUG020F1",
         "qv_JUG030F1", "qv_JUG040F1", "qv_JUG050F1", "qv_PRN020F1", "qv_PRN060F1", "qv_PRN080F1", "qv_PRN090F1",
         "qv_PRN100F1", "qv_PRN160F1", "qv_PRN170F1", "qv_CLO010F1", "qv_REQ010F1", "qv_REQ050F1", "qv_REQ060F1",
         "qv_REQ070F1", "qv_REQ090F1", "qv_REQ120F1", "qv_PRN070F1", "qv_PRN030F1", "qv_PRN040F1", "qv_PRN050F1",
         "qv_TNG010F1", "qv_TNG020F1", "qv_TNG030F1", "qv_CHL010F1", "qv_CHL020F1", "qv_HEL010F1", "qv_HEL020F1",
         "qv_HEL021F1", "qv_HEL030F1", "qv_HEL031F1", "qv_IMD060F1", "qv_HEL050F1"});
    return l;
}

const QStringList& administratorHidden()
{
    static const QStringList l = names({"qv_IMA040F1", "qv_IMA090F1", "qv_EXM010F1", "qv_RLT013F1", "qv_RLT070F1",
                                        "qv_REQ030F1", "qv_REQ080F1", "qv_TNG040F1"});
    return l;
}

// An item that no applied list names keeps the visibility it had, and a name for which find gives
// null is skipped.
void applyMenuRights(const std::function<QAction*(const QString&)>& find, const QString& level, bool administrator)
{
    auto set = [&](const QStringList& items, bool visible) {
        for (const QString& n : items)
            if (QAction* a = find(n))
                a->setVisible(visible);
    };
    // The administrator's two lists replace the level rules entirely; the level is not looked at.
    if (administrator) {
        set(administratorShown(), true);
        set(administratorHidden(), false);
        return;
    }
    // Everything governed is hidden first and then opened by level, so applying a narrower level
    // later takes away what a wider one had shown.
    for (const RightsBlock& b : rightsThresholds())
        set(b.items, false);
    set(rightsHidden(), false);
    // "A" must be handled before the comparison below: as text it sorts after every digit, so no
    // block would open for it.
    if (level == QLatin1String("A")) {
        set(rightsLevelA(), true);
        return;
    }
    // Compared as text, threshold against level: level "5" opens blocks "5", "6", "8" and "9" and
    // leaves "2" hidden. An empty level sorts before all thresholds and opens every block.
    for (const RightsBlock& b : rightsThresholds())
        if (QString::compare(QLatin1String(b.threshold), level) >= 0)
            set(b.items, true);
}

bool itemShownTo(const QString& item, const QString& level, bool administrator)
{
    // Only the hidden list counts here, so an item in neither administrator list is shown.
    if (administrator) {
        if (administratorHidden().contains(item))
            return false;
        return true;
    }
    if (rightsHidden().contains(item))
        return false;
    // Tells an item whose blocks all refused the level from one that no block lists; the second is
    // shown by default.
    bool named = false;
    for (const RightsBlock& b : rightsThresholds())
        if (b.items.contains(item)) {
            named = true;
            if (level != QLatin1String("A") && QString::compare(QLatin1String(b.threshold), level) >= 0)
                return true;
        }
    // Level "A" skips the comparison above, so an item named in a block passes only through
    // rightsLevelA: qv_IMA060F1 is shown, qv_IMA130F1 is not.
    if (level == QLatin1String("A"))
        return rightsLevelA().contains(item) || !named;
    return !named;
}

bool currentUserMayOpen(const QString& item)
{
    // With nobody logged in nothing opens, not even items that no list names.
    if (G_UserId.isEmpty())
        return false;
    const QString admin = administratorId();
    return itemShownTo(item, G_UserLevel, !admin.isEmpty() && G_UserId == admin);
}

}  // namespace qvs
