// The server's clients: who holds which slot, and the entry points that a client causes.
#include "host/server.h"

#include <utility>

namespace host {
namespace {

using InfoBuffer = std::array<char, MAX_INFO_STRING>;

// Copies at most MAX_INFO_STRING - 1 characters and silently cuts the rest. The buffer starts
// zeroed, so the text is always terminated.
InfoBuffer to_buffer(std::string_view userinfo)
{
    InfoBuffer buffer{};
    userinfo.copy(buffer.data(), buffer.size() - 1);
    return buffer;
}

// "" when the key is absent.
std::string info_value(std::string_view userinfo, const std::string& key)
{
    // For "name" in "\name\Ada\skin\x" the marker is "\name\", the rest "Ada\skin\x", and the cut
    // at the next backslash leaves "Ada". A last value has no backslash after it and runs to the
    // end.
    const std::string marker = '\\' + key + '\\';
    const std::size_t at = userinfo.find(marker);
    if (at == userinfo.npos)
        return {};
    userinfo.remove_prefix(at + marker.size());
    return std::string(userinfo.substr(0, userinfo.find('\\')));
}

} // namespace

Admission Server::connect(std::string_view userinfo)
{
    require_map();
    std::string with_address(userinfo);
    if (info_value(userinfo, "ip").empty())
        with_address += "\\ip\\127.0.0.1:27901";
    for (int slot = 1; slot <= engine_.max_clients; ++slot) {
        if (!is_connected(slot))
            return admit(slot, with_address);
    }
    return {.refusal = "Server is full."};
}

Admission Server::admit(int slot, std::string_view userinfo)
{
    InfoBuffer buffer = to_buffer(userinfo);
    head_of(entity(slot)).s.number = slot;
    bool admitted = false;
    // The game gets a writable buffer: it may edit the user info or add "rejmsg". Both the refusal
    // and the stored text are therefore read from the buffer afterwards, and a refused client
    // leaves its slot free.
    call([&] { admitted = game_.ClientConnect(entity(slot), buffer.data()); });
    if (!admitted)
        return {.refusal = info_value(buffer.data(), "rejmsg")};
    clients_[slot] = {buffer.data()};
    return {slot};
}

void Server::begin(int slot)
{
    // at() throws for a slot without a client, before the game hears of it.
    clients_.at(slot).has_begun = true;
    head_of(entity(slot)).s.number = slot;
    call([&] { game_.ClientBegin(entity(slot)); });
}

void Server::change_userinfo(int slot, std::string_view userinfo)
{
    InfoBuffer buffer = to_buffer(userinfo);
    call([&] { game_.ClientUserinfoChanged(entity(slot), buffer.data()); });
    clients_.at(slot).userinfo = buffer.data();
}

void Server::command(int slot, std::string_view line)
{
    // ClientCommand gets no text; the game asks for the words through argc, argv and args, which
    // read this command.
    engine_.command = Command(line);
    call([&] { game_.ClientCommand(entity(slot)); });
}

void Server::think(int slot, MoveCommand cmd)
{
    call([&] { game_.ClientThink(entity(slot), &cmd); });
}

void Server::disconnect(int slot)
{
    // Erased first, so the slot is free even if the game fails in ClientDisconnect.
    clients_.erase(slot);
    call([&] { game_.ClientDisconnect(entity(slot)); });
}

// A new game knows nobody, and may refuse whom the last one admitted.
void Server::readmit_clients()
{
    // clients_ is emptied before the loop because admit fills it again. If the limit falls from 8
    // to 4, a client in slot 6 is dropped.
    for (const auto& [slot, client] : std::exchange(clients_, {})) {
        if (slot <= engine_.max_clients && admit(slot, client.userinfo).slot && client.has_begun)
            begin(slot);
    }
}

void Server::begin_clients_again()
{
    for (const auto& [slot, client] : clients_) {
        if (client.has_begun)
            begin(slot);
    }
}

} // namespace host
