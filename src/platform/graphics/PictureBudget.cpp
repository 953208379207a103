/*
 * The static calls reach the budget through one file-wide pointer, set and cleared by the
 * constructor and destructor of the budget in charge, so callers pass no budget along.
 */
#include "platform/graphics/PictureBudget.h"

#include <algorithm>

namespace vk {

namespace {

PictureBudget* gInCharge = nullptr;

} // namespace

PictureBudget::PictureBudget()
    : PictureBudget(DefaultBytes())
{
}

PictureBudget::PictureBudget(int64_t bytes)
    : mBytes(std::max<int64_t>(bytes, 0))
{
    if (gInCharge == nullptr) {
        gInCharge = this;
        mInCharge = true;
    }
}

PictureBudget::~PictureBudget()
{
    if (mInCharge)
        gInCharge = nullptr;
}

int64_t PictureBudget::DefaultBytes()
{
    // Widened before the shift: 2 << 30 is 2147483648, one more than a 32-bit int holds.
    return int64_t(2) << 30;
}

PictureBudget* PictureBudget::Current()
{
    return gInCharge;
}

bool PictureBudget::Admits(int64_t bytes)
{
    const PictureBudget* budget = gInCharge;
    // Subtracting cannot overflow, as mUsed stays between 0 and mBytes; mUsed + bytes could.
    return budget == nullptr || bytes <= budget->mBytes - budget->mUsed;
}

bool PictureBudget::Take(int64_t bytes)
{
    PictureBudget* budget = gInCharge;
    if (budget == nullptr)
        return true;
    if (!Admits(bytes)) {
        ++budget->mHeldBack;
        return false;
    }
    // A negative size counts as 0, so mUsed never shrinks.
    budget->mUsed += std::max<int64_t>(bytes, 0);
    return true;
}

int64_t PictureBudget::HeldBack()
{
    return gInCharge == nullptr ? 0 : gInCharge->mHeldBack;
}

} // namespace vk
