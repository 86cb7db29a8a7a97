#pragma once

#include "AppViewModel.h"
#include "MenuRowModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>

// The rows of the side menu: before a lens is connected the connection and version pages, once
// it is connected the pages that the lens supports. `upperRows` stand above the divider,
// `lowerRows` below it.
class SideMenuRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppViewModel *vm READ vm WRITE setVm NOTIFY vmChanged)
    Q_PROPERTY(MenuRowModel *upperRows READ upperRows CONSTANT)
    Q_PROPERTY(MenuRowModel *lowerRows READ lowerRows CONSTANT)

public:
    explicit SideMenuRows(QObject *parent = nullptr);

    AppViewModel *vm() const { return app; }
    void setVm(AppViewModel *vm);
    MenuRowModel *upperRows() const { return upper; }
    MenuRowModel *lowerRows() const { return lower; }
    // The connected lens has anything to set.
    bool isSettingMenuVisible() const;

signals:
    void vmChanged();

private:
    void updateRows();
    void updateBands();

    QPointer<AppViewModel> app;
    MenuRowModel *upper;
    MenuRowModel *lower;
};
