#pragma once

// The application's side of the door to its menus (common/AppMenus.h): the application's menu bar
// (Vorkanda_MenuBar) opens it when made and closes it as it goes.

namespace appmenus {
class Door;
}

// The one door, answered from the application's menu bar while there is an application.
appmenus::Door& ApplicationMenuDoor();
