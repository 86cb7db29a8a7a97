#pragma once

#include <QObject>
#include <QStringList>

class QQuickItem;

// Watches items for one that becomes visible while it is being destroyed. An item destroyed
// while it still hangs under a hidden parent (a closed list's choices, whose owner is the picker,
// not the list) takes itself off that parent in its destructor and so turns visible, half gone;
// a screen reader is told that it showed and asks it what it is, and the program crashes.
class ShownWhileLeaving : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Watches the items under `root` as they stand now, instead of what was watched: those of its
    // item tree and those it owns, such as a closed list, which is no part of the tree.
    void watch(QQuickItem *root);
    // What showed while it was being destroyed, as "ClassName objectName".
    QStringList shown() const { return found; }
    // How many of the items watched have been destroyed.
    int destroyed() const { return destroyedCount; }

private:
    void watchItem(QQuickItem *item);

    QList<QMetaObject::Connection> connections;
    QStringList found;
    int destroyedCount = 0;
};
