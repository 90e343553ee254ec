#pragma once

#include <functional>
#include <initializer_list>

class QLineEdit;
class QMenu;
class QWidget;

// The right-click menu of the boxes that take date fields: the box's usual
// entries, then "Insert Date", "Insert Time", "Insert Date Taken" and
// "Insert Time Taken", which type the field in at the cursor as a paste
// would. available says whether the fields apply now (they are for file
// names only); when it says no, the four entries are disabled.
namespace tv {

using DateFieldsAvailable = std::function<bool()>;

// Gives each line edit among window's children named in boxNames the menu.
void addDateFieldMenus(QWidget* window, std::initializer_list<const char*> boxNames,
                       DateFieldsAvailable available);

// The menu for edit as it would pop up; the caller owns it.
QMenu* dateFieldMenu(QLineEdit* edit, const DateFieldsAvailable& available);

}  // namespace tv
