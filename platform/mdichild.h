#pragma once

#include <QList>

class QAction;
class QMenu;

namespace platform {

// A child window of the main window. While it is the active child, the main window shows the
// child's own menu bar in place of its own.
class MdiChild {
public:
    virtual ~MdiChild() = default;

    // The top-level entries of the child's menu bar, in order (menus appear by their menuAction()).
    virtual QList<QAction *> menuBarActions() const = 0;
    // The child's "&Window" menu; the main window fills it with the open child windows.
    virtual QMenu *windowListMenu() const = 0;
};

} // namespace platform
