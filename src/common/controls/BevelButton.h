#pragma once

// The program's own push button: a canvas that paints its face (background and bevel, an optional
// icon, an optional menu triangle and a caption), follows the mouse and the keys itself and tells
// its user of a press through events of its own. It may carry a pop-up menu, given either as text
// rows added one by one or as a whole menu; the two are exclusive.
//
// Behaviour:
// - A push button raises Action once for a click (a release on the button, its right and bottom
//   edges included) and for the space bar; a press that the user's MouseDown handles performs
//   nothing on release. A toggle button (ButtonType 1) inverts Value on a click, a sticky button
//   (2) sets it; neither raises Action on a click.
// - A menu button (HasMenu 1: below the button, 2: at its top-right corner) opens its menu at the
//   press and raises MenuAction with the item chosen; it ignores presses while its menu is open
//   and for 250 ms after it closed. Text rows are built into a new menu at each press, the row
//   MenuValue checked; "-" is a separator.
// - Every key is reported handled while the button has the focus.
// - Assigning a property repaints the button, except UseBevelButtonTextColor, which only stores.
//
// The caption is fitted into the button's width at each paint, shortened in the middle with an
// ellipsis; the fitted text is drawn, never stored, so the full caption comes back when the
// button grows and a paint never asks for another paint.

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Color.h"

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class QAction;

namespace vk {
class Graphics;
class Picture;
} // namespace vk

class bevelButtonReplacement : public vk::Canvas {
public:
    explicit bevelButtonReplacement(QWidget* parent = nullptr, QString tag = QString());
    ~bevelButtonReplacement() override;

    // ---- The events raised to the button's user; each may be left empty.
    struct Events {
        std::function<void()> Action;
        std::function<bool(const QString& key)> KeyDown; // true: handled
        std::function<void(QAction* item)> MenuAction;
        std::function<bool(int64_t x, int64_t y)> MouseDown; // true: handled
        std::function<void()> MouseEnter;
        std::function<void()> MouseExit;
        std::function<void()> Open;
    } events;

    // ---- Properties: reading gives the value; assigning stores it and repaints.
    vk::Color BackColor() const { return mBackColor; }
    void SetBackColor(vk::Color v) { set(mBackColor, v); }
    int64_t Bevel() const { return mBevel; }
    void SetBevel(int64_t v) { set(mBevel, v); }
    bool Bold() const { return mBold; }
    void SetBold(bool v) { set(mBold, v); }
    int64_t ButtonType() const { return mButtonType; }
    void SetButtonType(int64_t v) { set(mButtonType, v); }
    QString Caption() const { return mCaption; }
    void SetCaption(const QString& v) { set(mCaption, v); }
    int64_t CaptionAlign() const { return mCaptionAlign; }
    void SetCaptionAlign(int64_t v) { set(mCaptionAlign, v); }
    int64_t CaptionDelta() const { return mCaptionDelta; }
    void SetCaptionDelta(int64_t v) { set(mCaptionDelta, v); }
    int64_t CaptionPlacement() const { return mCaptionPlacement; }
    void SetCaptionPlacement(int64_t v) { set(mCaptionPlacement, v); }
    bool HasBackColor() const { return mHasBackColor; }
    void SetHasBackColor(bool v) { set(mHasBackColor, v); }
    int64_t HasMenu() const { return mHasMenu; }
    void SetHasMenu(int64_t v) { set(mHasMenu, v); }
    std::shared_ptr<vk::Picture> Icon() const { return mIcon; }
    void SetIcon(std::shared_ptr<vk::Picture> v) { set(mIcon, std::move(v)); }
    int64_t IconAlign() const { return mIconAlign; }
    void SetIconAlign(int64_t v) { set(mIconAlign, v); }
    int64_t IconDX() const { return mIconDX; }
    void SetIconDX(int64_t v) { set(mIconDX, v); }
    int64_t IconDY() const { return mIconDY; }
    void SetIconDY(int64_t v) { set(mIconDY, v); }
    bool Italic() const { return mItalic; }
    void SetItalic(bool v) { set(mItalic, v); }
    int64_t MenuValue() const { return mMenuValue; }
    void SetMenuValue(int64_t v) { set(mMenuValue, v); }
    vk::Color TextColor() const { return mTextColor; }
    void SetTextColor(vk::Color v) { set(mTextColor, v); }
    QString TextFont() const { return mTextFont; }
    void SetTextFont(const QString& v) { set(mTextFont, v); }
    int64_t TextSize() const { return mTextSize; }
    void SetTextSize(int64_t v) { set(mTextSize, v); }
    int64_t TextUnit() const { return mTextUnit; }
    void SetTextUnit(int64_t v) { set(mTextUnit, v); }
    bool Underline() const { return mUnderline; }
    void SetUnderline(bool v) { set(mUnderline, v); }
    bool UseBevelButtonTextColor() const { return mUseBevelButtonTextColor; }
    void SetUseBevelButtonTextColor(bool v) { mUseBevelButtonTextColor = v; }
    bool Value() const { return mValue; }
    void SetValue(bool v) { set(mValue, v); }

    // ---- The menu: text rows, or a whole menu (kept, not copied).
    // AddRow, AddSeparator and RemoveRow with a menu kept, and SetMenu with rows, raise
    // UnsupportedOperationException; List and RemoveRow outside the rows OutOfBoundsException.
    void AddRow(const QString& text);
    void AddSeparator();
    void DeleteAllRows();
    QString List(int64_t row) const;
    void RemoveRow(int64_t row);
    void SetMenu(QMenu* menu);
    int64_t RowCount() const { return mMenuTextRows.size(); }

    // Where the menu opens, in screen coordinates: the bottom-left corner (HasMenu 1) or the
    // top-right corner of the button.
    QPoint FigureMenuPopupLocation() const;

    // The face colours one step darker and lighter (value ∓ 0.2), alpha kept.
    static vk::Color darken(vk::Color colour);
    static vk::Color lighten(vk::Color colour);
    // The caption as it fits into `width`: whole with 2 points to spare on each side, else
    // shortened in the middle, an ellipsis in place of what went.
    static QString FitCaption(
        const QString& caption, double width, const std::function<double(const QString&)>& measure);

    // The icon's place, as the last paint put it.
    int64_t IconLeft() const { return mIconLeft; }
    int64_t IconTop() const { return mIconTop; }
    bool MouseIsDown() const { return mMouseIsDown; }
    bool MouseInside() const { return mMouseInside; }

protected:
    // The paint's four steps, in this order (BevelButton_Drawing.cpp).
    virtual void DrawBackAndBevel(vk::Graphics& g);
    virtual void DrawIcon(vk::Graphics& g);
    virtual void DrawMenuIndicator(vk::Graphics& g);
    virtual void DrawCaption(vk::Graphics& g);

private:
    template <class T, class V> void set(T& field, V&& value)
    {
        field = std::forward<V>(value);
        Refresh(false);
    }
    void Paint_(vk::Graphics& g);
    bool MouseDown_(int64_t x, int64_t y);
    void MouseUp_(int64_t x, int64_t y);
    bool KeyDown_(const QString& key);
    void DoAction();
    void RaiseMenuError() const;
    vk::Color Face_Colour() const;

    vk::Color mBackColor;
    int64_t mBevel = 0;
    bool mBold = false;
    int64_t mButtonType = 0;
    QString mCaption;
    int64_t mCaptionAlign = 0;
    int64_t mCaptionDelta = 0;
    int64_t mCaptionPlacement = 0;
    bool mHasBackColor = false;
    int64_t mHasMenu = 0;
    std::shared_ptr<vk::Picture> mIcon;
    int64_t mIconAlign = 0;
    int64_t mIconDX = 0;
    int64_t mIconDY = 0;
    bool mItalic = false;
    int64_t mMenuValue = 0;
    vk::Color mTextColor;
    QString mTextFont;
    int64_t mTextSize = 0;
    int64_t mTextUnit = 0;
    bool mUnderline = false;
    bool mUseBevelButtonTextColor = false;
    bool mValue = false;

    int64_t mIconLeft = 0;
    int64_t mIconTop = 0;
    bool mIsMenuShowing = false;
    QPointer<QMenu> mMenu;
    QStringList mMenuTextRows;
    bool mMouseInside = false;
    bool mMouseIsDown = false;
    bool mRaiseActionEvent = false;
};
