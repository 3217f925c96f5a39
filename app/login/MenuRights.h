#pragma once
// Which menu items a user level sees. Levels are compared as text with the
// thresholds "2", "5", "6", "8" and "9": a level sees the items of every
// threshold that is not below it. Level "A" sees its own list only; the
// administrator account sees the administrator set.
#include <QString>
#include <QStringList>
#include <functional>

class QAction;

namespace qvs {

struct RightsBlock {
    const char* threshold;
    QStringList items;
};

// The blocks of the rights table: thresholds "2" to "9" in order.
const std::vector<RightsBlock>& rightsThresholds();
const QStringList& rightsLevelA();
const QStringList& rightsHidden();
const QStringList& administratorShown();
const QStringList& administratorHidden();

// Sets the visibility of the items that the rights table names; `find` gives the
// menu item or menu-bar entry of a name. Items the table does not name keep
// their visibility.
void applyMenuRights(const std::function<QAction*(const QString&)>& find, const QString& level, bool administrator);

// Whether the rights table shows the menu item to a user of the level, as
// applyMenuRights would leave it; an item the table does not name is shown.
bool itemShownTo(const QString& item, const QString& level, bool administrator);
// The same for the logged-in user (G_UserId, G_UserLevel); nobody logged in sees nothing.
bool currentUserMayOpen(const QString& item);

}  // namespace qvs
