#pragma once

#include <QList>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <array>
#include <functional>

class AppViewModel;

// The first page of the button-function editor: one row per function family that a switch
// position can be given (focus hold, AF/MF switch, AF limit, focus preset time, A-B focus time,
// focus-ring switch, no function), shown while the lens supports the row's own code. A row stands
// for its own code and for its family's other codes (its buddies); Select on the row that stands
// for the chosen function goes on to the second page at once, on any other row it first writes the
// row's own code to the position.
class ButtonFunctionRows : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QList<int> rows READ rows NOTIFY changed)

public:
    // A family's other codes; -1 where it has fewer.
    using Buddies = std::array<int, 3>;
    using Supported = std::function<bool(int code)>;

    explicit ButtonFunctionRows(QObject *parent = nullptr);

    // Every row's own code, in the page's order.
    static QList<int> entries();
    static Buddies buddies(int code);
    // Whether the row of `id` stands for the function `selected`.
    static bool isSelected(int selected, int id);
    // The rows whose code has a label and is supported, in the page's order.
    static QList<int> shownRows(const QStringList &labels, const Supported &supported);

    QList<int> rows() const { return m_rows; }

    // Select on the row of `id`.
    Q_INVOKABLE void selectAction(int id) const;

signals:
    void changed();

private:
    void refresh();

    AppViewModel &app;
    QList<int> m_rows;
};
