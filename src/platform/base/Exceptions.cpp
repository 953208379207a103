/*
 * Builds the what() text on the first call and keeps it in mWhat, so the returned pointer outlives
 * the call.
 */
#include "platform/base/Exceptions.h"

namespace vk {

RuntimeException::RuntimeException(QString message, int errorNumber)
    : mMessage(std::move(message)), mErrorNumber(errorNumber)
{
}

const char* RuntimeException::what() const noexcept
{
    if (mWhat.empty()) {
        mWhat = kindName();
        if (!mMessage.isEmpty())
            mWhat += ": " + mMessage.toStdString();
    }
    return mWhat.c_str();
}

} // namespace vk
