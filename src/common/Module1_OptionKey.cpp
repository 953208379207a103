/*
 * Polls the live keyboard, reading the command key only when Alt is up.
 */
#include "common/Module1_OptionKey.h"

#include "platform/ui/KeyboardState.h"

namespace Module1 {

bool Is_Option_Key()
{
    return vk::KeyboardState::AsyncAltKey() || vk::KeyboardState::AsyncCommandKey();
}

} // namespace Module1
