#pragma once

// What the segment's tests share: a scripted user interface that counts beeps, the tags of the
// errors that handlers report, and segments made the way the drawing window makes them.

#include "model/Objet_Line.h"

#include "platform/ErrorGuard.h"
#include "platform/ScriptedUi.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace linetest {

// A segment from nothing from (x0, y0) to (x1, y1), its bounds computed.
inline vk::Ref<Objet_Line> segment(double x0, double y0, double x1, double y1)
{
    auto s = vk::Ref<Objet_Line>::make();
    s->Constructor(nullptr);
    s->LPointsX = vk::Array<double> { x0, x1 };
    s->LPointsY = vk::Array<double> { y0, y1 };
    s->Min_Max();
    return s;
}

class LineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vk::setErrorReporter([this](const std::exception*, const QString& tag) { tags.append(tag); });
    }
    void TearDown() override { vk::setErrorReporter({}); }

    vk::ScopedUi ui;
    QStringList tags;
};

} // namespace linetest
