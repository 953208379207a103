#pragma once

// The numbers of a PDF as the content reader takes them, shared by the sources of PdfPages only.
// A number stands where the file puts it, and may be anything a hostile file writes there: an
// integer beyond 64 bits, a real beyond every range, a fraction where a whole number belongs.
// These routines are the only way from such an object to a number of ours: what is no finite
// number, or lies outside the range the caller gives, gives nothing, so that no conversion of a
// number out of range is ever made.

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDFObjectHandle.hh>

#include <optional>
#include <string>

namespace vk {

// The number an object holds when it is a finite one.
bool FiniteNumber(QPDFObjectHandle o, double& value);
// The number an object holds when it is finite and from low to high.
std::optional<double> NumberWithin(QPDFObjectHandle o, double low, double high);
// The whole number an object holds, cut toward zero (a writer's 1.0 or 2.5 for a whole number),
// when it is from low to high.
std::optional<int> WholeNumberWithin(QPDFObjectHandle o, int low, int high);

// libqpdf refuses a whole content for one integer beyond 64 bits. Such a number, outside strings
// and comments, is made a real number, which reads as out of every range and costs only its
// operator.
void Defuse_Long_Integers(std::string& content);

} // namespace vk
