#pragma once

// The user's hand on the layers window's list: a click on a cell, and a text typed into a cell
// in place of its text, as the tests of the window and the program's sessions give them.

#include "palettes/layers/Layers_List.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace vktest {

inline QPoint cellCentre(Layers_List& list, int row, int column)
{
    return list.visualItemRect(list.item(row, column)).center();
}

inline void clickCell(Layers_List& list, int row, int column, Qt::KeyboardModifiers held = {})
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, held, cellCentre(list, row, column));
}

// Types `text` into the cell in place of its text and leaves it with `key`.
inline void typeInCell(Layers_List& list, int row, int column, const QString& text, Qt::Key key,
    Qt::KeyboardModifiers held = {})
{
    // The user selects the row (a second click on a selected row would also start the edit,
    // after the double-click delay) and asks for the editor with F2.
    if (!list.RowSelectedAt(row))
        clickCell(list, row, column, held);
    else
        list.setCurrentCell(row, column, QItemSelectionModel::NoUpdate);
    // The editor of an earlier edit goes first; the one open is the visible one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::keyClick(&list, Qt::Key_F2);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : list.viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    ASSERT_NE(editor, nullptr) << "no editor on cell " << row << ", " << column;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, key);
}

} // namespace vktest
