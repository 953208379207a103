#include "platform/ui/ClipboardText.h"

#ifdef VK_HAVE_XCB

#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How long the clipboard's owner has to answer a request or to send the next piece of its text,
// as long as Qt waits for it.
constexpr std::chrono::milliseconds kOwnerAnswersWithin(5000);

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t InternedAtom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The requests and events of one reading: a connection of its own, an unseen window that the
// text is put on, and the name of the window's property that holds it.
struct ClipboardReading {
    xcb_connection_t* connection = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t property = XCB_ATOM_NONE;

    ~ClipboardReading()
    {
        if (connection != nullptr)
            xcb_disconnect(connection);
    }

    // The next event of the reading's window that `wanted` takes, the others dropped; none
    // when the owner sends nothing within kOwnerAnswersWithin or the connection broke.
    template <typename Wanted> Reply<xcb_generic_event_t> NextEvent(Wanted wanted) const
    {
        const Clock::time_point deadline = Clock::now() + kOwnerAnswersWithin;
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                Reply<xcb_generic_event_t> kept(event);
                if (wanted(*kept))
                    return kept;
            }
            if (xcb_connection_has_error(connection) != 0)
                return nullptr;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return nullptr;
            pollfd descriptor { xcb_get_file_descriptor(connection), POLLIN, 0 };
            poll(&descriptor, 1, static_cast<int>(left.count()));
        }
    }

    // The next piece of a transfer in pieces: the property written anew.
    Reply<xcb_generic_event_t> NextPiece() const
    {
        return NextEvent([this](const xcb_generic_event_t& event) {
            if ((event.response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                return false;
            const auto& notify = reinterpret_cast<const xcb_property_notify_event_t&>(event);
            return notify.window == window && notify.atom == property
                && notify.state == XCB_PROPERTY_NEW_VALUE;
        });
    }

    // At most `words` 32-bit units of the property from unit `from`, which is left in place.
    Reply<xcb_get_property_reply_t> Property(uint32_t words, uint32_t from = 0) const
    {
        return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, from, words),
            nullptr));
    }

    void DeleteProperty() const
    {
        xcb_delete_property(connection, window, property);
        xcb_flush(connection);
    }

    // The other pieces of a transfer in pieces, read to the empty piece that ends it; false
    // when the owner stops sending.
    bool ReadPieces(QByteArray& text) const
    {
        while (NextPiece()) {
            const Reply<xcb_get_property_reply_t> size = Property(0);
            if (!size)
                return false;
            const Reply<xcb_get_property_reply_t> piece = Property((size->bytes_after + 3) / 4);
            DeleteProperty();
            if (!piece)
                return false;
            const int length = xcb_get_property_value_length(piece.get());
            if (length == 0)
                return true;
            text.append(static_cast<const char*>(xcb_get_property_value(piece.get())), length);
        }
        return false;
    }

    // Lets the other pieces of a transfer in pieces pass, unread, each taken off the property as
    // the protocol asks, until the empty piece that ends it (or the owner stops sending).
    void LetPiecesPass() const
    {
        while (NextPiece()) {
            const Reply<xcb_get_property_reply_t> piece = Property(0);
            DeleteProperty();
            if (!piece || piece->bytes_after == 0)
                return;
        }
    }
};

// The number of bytes of `bytes` that end with a whole UTF-8 character.
qsizetype WholeCharacters(const QByteArray& bytes)
{
    qsizetype lead = bytes.size();
    while (lead > 0 && lead > bytes.size() - 4 && (static_cast<uchar>(bytes[lead - 1]) & 0xc0) == 0x80)
        --lead;
    if (lead == 0)
        return bytes.size();
    const auto first = static_cast<uchar>(bytes[lead - 1]);
    const qsizetype length = first < 0x80 ? 1 : first >= 0xf0 ? 4 : first >= 0xe0 ? 3 : first >= 0xc0 ? 2 : 1;
    return bytes.size() - (lead - 1) >= length ? bytes.size() : lead - 1;
}

} // namespace

namespace vk {

ClipboardText ReadClipboardText(qsizetype bytes, const std::function<bool(const QString&)>& wantsWhole)
{
    using Outcome = ClipboardText::Outcome;
    auto reading = std::make_unique<ClipboardReading>();
    int screenNumber = 0;
    reading->connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(reading->connection) != 0)
        return {};
    xcb_connection_t* connection = reading->connection;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        return {};
    const xcb_atom_t selection = InternedAtom(connection, "CLIPBOARD");
    const xcb_atom_t utf8 = InternedAtom(connection, "UTF8_STRING");
    const xcb_atom_t pieces = InternedAtom(connection, "INCR");
    reading->property = InternedAtom(connection, "VK_CLIPBOARD_TEXT");
    if (selection == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE || reading->property == XCB_ATOM_NONE)
        return {};
    reading->window = xcb_generate_id(connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, reading->window, screens.data->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, screens.data->root_visual, XCB_CW_EVENT_MASK, &events);
    xcb_convert_selection(connection, reading->window, selection, utf8, reading->property, XCB_CURRENT_TIME);
    xcb_flush(connection);

    const Reply<xcb_generic_event_t> answer = reading->NextEvent([&](const xcb_generic_event_t& event) {
        return (event.response_type & 0x7f) == XCB_SELECTION_NOTIFY
            && reinterpret_cast<const xcb_selection_notify_event_t&>(event).requestor == reading->window;
    });
    if (!answer)
        return { xcb_connection_has_error(connection) != 0 ? Outcome::CannotTell : Outcome::NoAnswer, {},
            false };
    // No UTF-8 text: the owner may still give it in another form, which Qt reads.
    if (reinterpret_cast<const xcb_selection_notify_event_t&>(*answer).property == XCB_ATOM_NONE)
        return {};

    const auto words = static_cast<uint32_t>((bytes + 3) / 4);
    Reply<xcb_get_property_reply_t> value = reading->Property(words);
    if (!value)
        return {};
    const auto valueOf = [](const xcb_get_property_reply_t& reply) {
        return QByteArrayView(
            static_cast<const char*>(xcb_get_property_value(&reply)), xcb_get_property_value_length(&reply));
    };
    const auto started = [bytes](QByteArray start) {
        start.truncate(bytes);
        return QString::fromUtf8(start.first(WholeCharacters(start)));
    };

    // In one piece: its start is read, and the rest only when it is wanted.
    if (value->type != pieces) {
        QByteArray text = valueOf(*value).toByteArray();
        if (value->bytes_after > 0 || text.size() > bytes) {
            const QString start = started(text);
            if (!wantsWhole(start)) {
                reading->DeleteProperty();
                return { Outcome::Read, start, false };
            }
            const Reply<xcb_get_property_reply_t> rest
                = reading->Property((value->bytes_after + 3) / 4, words);
            if (!rest)
                return {};
            text += valueOf(*rest);
        }
        reading->DeleteProperty();
        return { Outcome::Read, QString::fromUtf8(text), true };
    }

    // In pieces: taking the property off asks for the first, and each piece taken off for the next.
    reading->DeleteProperty();
    QByteArray text;
    for (;;) {
        if (!reading->NextPiece())
            return { Outcome::NoAnswer, {}, false };
        value = reading->Property(words);
        if (!value)
            return {};
        const bool last = xcb_get_property_value_length(value.get()) == 0 && value->bytes_after == 0;
        if (last) {
            reading->DeleteProperty();
            return { Outcome::Read, QString::fromUtf8(text), true };
        }
        if (text.size() + xcb_get_property_value_length(value.get()) + value->bytes_after > bytes)
            break;
        text += valueOf(*value);
        reading->DeleteProperty();
    }
    // The piece that goes past the start: its start is read, and the rest of it and the other
    // pieces only when the whole text is wanted; else they pass, apart.
    text += valueOf(*value);
    const QString start = started(text);
    if (!wantsWhole(start)) {
        reading->DeleteProperty();
        std::thread([pass = std::move(reading)] { pass->LetPiecesPass(); }).detach();
        return { Outcome::Read, start, false };
    }
    if (value->bytes_after > 0) {
        const Reply<xcb_get_property_reply_t> rest = reading->Property((value->bytes_after + 3) / 4, words);
        if (!rest)
            return {};
        text += valueOf(*rest);
    }
    reading->DeleteProperty();
    if (!reading->ReadPieces(text))
        return { Outcome::NoAnswer, {}, false };
    return { Outcome::Read, QString::fromUtf8(text), true };
}

} // namespace vk

#else

namespace vk {

ClipboardText ReadClipboardText(qsizetype, const std::function<bool(const QString&)>&)
{
    return {};
}

} // namespace vk

#endif
