#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QQmlEngine>

// One group of side-menu rows, as the menu's repeaters show them: each row's page, label key and
// pictures, and whether it carries the "NEW" band.
class MenuRowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by SideMenuRows")

public:
    enum Role { MenuIdRole = Qt::UserRole + 1, LabelKeyRole, IconSelectedRole, IconUnselectedRole, IsNewRole };

    explicit MenuRowModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QList<int> menuIds() const { return ids; }
    // Replaces the rows when they differ (their delegates start afresh).
    void setMenuIds(const QList<int> &menuIds);
    // The rows that carry the band; changes only those rows' band.
    void setNewRows(const QList<int> &menuIds);

    static QString labelKey(int menuId);
    static QString iconName(int menuId, bool selected);

private:
    QList<int> ids;
    QList<int> withBand;
};
