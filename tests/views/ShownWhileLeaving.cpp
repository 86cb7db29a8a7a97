/*
 * Walks an item's visual and object trees and connects two handlers to each item found, one
 * recording items that show when half destroyed, the other counting destructions.
 */
#include "ShownWhileLeaving.h"

#include <QQuickItem>
#include <QSet>
#include <typeinfo>

void ShownWhileLeaving::watch(QQuickItem *root)
{
    // Handlers left from an earlier call would go on adding to the results cleared below.
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
    found.clear();
    destroyedCount = 0;

    // childItems() and the recursive findChildren() overlap, so an item can be queued several
    // times; without this set its destruction would be counted more than once.
    QSet<QQuickItem *> seen;
    QList<QQuickItem *> next{root};
    while (!next.isEmpty()) {
        QQuickItem *item = next.takeLast();
        if (seen.contains(item))
            continue;
        seen.insert(item);
        watchItem(item);
        next += item->childItems();
        next += item->findChildren<QQuickItem *>();
    }
}

void ShownWhileLeaving::watchItem(QQuickItem *item)
{
    // Once the destructors of an item's own type have run, its dynamic type is a base class's.
    const std::type_info &liveType = typeid(*item);
    connections.append(connect(item, &QQuickItem::visibleChanged, this, [this, item, &liveType] {
        if (item->isVisible() && typeid(*item) != liveType)
            found.append(QStringLiteral("%1 %2").arg(QString::fromLatin1(item->metaObject()->className()), item->objectName()));
    }));
    connections.append(connect(item, &QObject::destroyed, this, [this] { ++destroyedCount; }));
}
