#pragma once

// A drawing for the conversion and division commands: objects made as the creation members make
// them, the menu items chosen through the window's own handlers, the number-entry window answered
// as a user answers it, and the objects read back as kinds and points.

#include "drawing/DrawingFixture.h"

#include "dialogs/construction/DialogEnterNumber.h"
#include "model/object/Objet_Dessin.h"
#include "model/styles/TArrow.h"

#include <QCoreApplication>
#include <QPointF>

#include <vector>

// The window's private members that these tests read (a friend of WDessin).
struct WDessinConversionProbe {
    static int64_t nbSeg(const WDessin& w) { return w.nbSeg; }
    static int64_t shown(const WDessin& w) { return w.Num_Displayed; }
};

namespace vktest {

class ConversionFixture : public DrawingFixture {
protected:
    ~ConversionFixture() override
    {
        if (DialogEnterNumber::Existe())
            DialogEnterNumber::Instance().Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Chooses a menu item of the window, as the menu bar does.
    void choose(const char* item)
    {
        const WDessin::MenuHandler handler = WDessin::Bind(QString::fromLatin1(item));
        ASSERT_NE(handler, nullptr) << item;
        EXPECT_TRUE(((*d).*handler)()) << item;
    }
    // The number-entry window answered with that text and OK; without text, OK on what it offers.
    void answer(const char* text = nullptr)
    {
        vk::WindowScript& script = ui->answerWindow(QStringLiteral("DialogEnterNumber"));
        if (text != nullptr)
            script.fill(QStringLiteral("EditField1"), QString::fromUtf8(text));
        script.press(QStringLiteral("PushButton1"));
    }
    void cancel()
    {
        ui->answerWindow(QStringLiteral("DialogEnterNumber")).press(QStringLiteral("PushButton2"));
    }

    // Gives the object an arrow head of kind 2 at both ends.
    static void heads(Objet_Dessin& o)
    {
        auto arrow = vk::Ref<TArrow>::make();
        arrow->Type = 2;
        o.AArrow(arrow, true, true);
    }
    // An open polygon through these points, appended and selected.
    void polygon(const std::vector<QPointF>& pts)
    {
        d->Add_Polygon(pts.front().x(), pts.front().y(), 1, 7, 0, false, false, 100, 100);
        for (size_t k = 1; k < pts.size(); ++k)
            d->Add_PointToPolygon(pts[k].x(), pts[k].y());
        added();
    }
    Objet_Dessin& at(int64_t i) const { return *d->Liste_Objet(i); }
    // The object just appended, filed in its layer and selected.
    Objet_Dessin& added()
    {
        d->Ordonne_Liste();
        select({ d->Dim_Liste });
        return at(d->Dim_Liste);
    }
    std::vector<QPointF> points(int64_t i) const
    {
        std::vector<QPointF> result;
        const Objet_Dessin& o = at(i);
        for (int64_t k = 0; k <= o.LPointsX.LastIndex(); ++k)
            result.emplace_back(o.LPointsX(k), o.LPointsY(k));
        return result;
    }
    // The objects' type codes in list order.
    std::vector<int64_t> kinds() const
    {
        std::vector<int64_t> result;
        for (int64_t i = 1; i <= d->Dim_Liste; ++i)
            result.push_back(at(i).Return_type());
        return result;
    }
    template <class T> static std::vector<T> vec(const vk::Array<T>& a) { return { a.begin(), a.end() }; }
    int64_t undoStates() const { return d->Array_UndoData.Count(); }
};

} // namespace vktest

inline std::ostream& operator<<(std::ostream& out, const QPointF& p)
{
    return out << '(' << p.x() << ", " << p.y() << ')';
}
