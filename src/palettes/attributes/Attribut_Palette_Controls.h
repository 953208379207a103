#pragma once

// The controls of the attributes palette: number fields, check boxes, swatches and the
// line-width menu. Each keeps the framework's behaviour that the palette relies on: a value or
// text set by code runs the change handler at once, before the setter returns.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QPainter;

// Whether the key a number field's key handler is given confirms the field: Return or Enter.
inline bool IsConfirmKey(const QString& key)
{
    return !key.isEmpty() && (key.at(0).unicode() == 13 || key.at(0).unicode() == 3);
}

// A number field: the value lives in its text. Return and Enter reach the key handler before
// the field processes the key itself; receiving the focus selects the whole text.
class Attribut_Palette_TextField : public QLineEdit {
public:
    explicit Attribut_Palette_TextField(QWidget* parent);

    QString Text() const { return text(); }
    void SetText(const QString& value) { setText(value); }
    // Selects `length` characters from `start` (the framework's SelectionStart/SelectionLength).
    void Selectionne(int64_t start, int64_t length);

    // Called with the key typed as text before the field handles it.
    std::function<void(const QString&)> KeyDown;
    // Called when the field receives the keyboard focus.
    std::function<void()> FocusReceived;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool mSelectOnPress = false;
};

// A caption-less check box.
class Attribut_Palette_CheckBox : public QCheckBox {
public:
    explicit Attribut_Palette_CheckBox(QWidget* parent);

    bool Value() const { return isChecked(); }
    void SetValue(bool value) { setChecked(value); }
};

// A swatch that the palette paints itself; it never takes the keyboard focus.
class Attribut_Palette_Canvas : public QWidget {
public:
    explicit Attribut_Palette_Canvas(QWidget* parent);

    // A deferred redraw: the swatch repaints when the event loop next runs.
    void Invalidate() { update(); }

    // Paints the swatch; the painter covers the swatch's own rectangle.
    std::function<void(QPainter&)> Paint;
    // A press at (x, y) in the swatch.
    std::function<void(int64_t, int64_t)> MouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The line-width pop-up menu: rows of text, one selected (or none, -1).
class Attribut_Palette_PopupMenu : public QComboBox {
public:
    explicit Attribut_Palette_PopupMenu(QWidget* parent);

    void AddRow(const QString& text) { addItem(text); }
    void RemoveAllRows() { clear(); }
    void RemoveRowAt(int64_t row) { removeItem(static_cast<int>(row)); }
    int64_t RowCount() const { return count(); }
    QString RowText(int64_t row) const { return itemText(static_cast<int>(row)); }
    int64_t SelectedRowIndex() const { return currentIndex(); }
    void SetSelectedRowIndex(int64_t row) { setCurrentIndex(static_cast<int>(row)); }
};
