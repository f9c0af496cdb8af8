/*
 * Puts together messages for the clients and sends them through the engine. Each function writes
 * the kind first and then the fields in the fixed order in which a client reads them, since
 * nothing in the message names a field. The writes gather in one buffer of the engine's until a
 * multicast or unicast sends it, so no other message may be started in between.
 */
#include "game/core/messages.h"

#include "game/core/entities.h"

namespace {

void begin_temp_entity(TempEntity kind)
{
    gi.WriteByte(MSG_TEMP_ENTITY);
    gi.WriteByte(kind);
}

// Leaves the message open, so that a caller can add the offset that some kinds carry before it
// sends.
void begin_beam(TempEntity kind, const GameEntity* ent, Vec3 start, Vec3 end)
{
    begin_temp_entity(kind);
    gi.WriteShort(slot_of(ent));
    gi.WritePosition(&start);
    gi.WritePosition(&end);
}

void send(Audience audience)
{
    gi.multicast(&audience.origin, audience.to);
}

// The origin is not written: it just selects who receives the message, while clients place the
// flash by the entity's slot.
void show_flash(MessageKind kind, const GameEntity* ent, int flash, Vec3 origin)
{
    gi.WriteByte(kind);
    gi.WriteShort(slot_of(ent));
    gi.WriteByte(flash);
    send(those_seeing(origin));
}

} // namespace

void show_effect(TempEntity kind, Vec3 point, Audience audience)
{
    begin_temp_entity(kind);
    gi.WritePosition(&point);
    send(audience);
}

void show_impact(TempEntity kind, Vec3 point, Vec3 normal)
{
    show_impact(kind, point, normal, those_seeing(point));
}

void show_impact(TempEntity kind, Vec3 point, Vec3 normal, Audience audience)
{
    begin_temp_entity(kind);
    gi.WritePosition(&point);
    gi.WriteDir(&normal);
    send(audience);
}

void show_spray(TempEntity kind, int count, Vec3 point, Vec3 direction, int colour)
{
    begin_temp_entity(kind);
    // Goes out as one byte, so a count must lie within 0..255.
    gi.WriteByte(count);
    gi.WritePosition(&point);
    gi.WriteDir(&direction);
    gi.WriteByte(colour);
    send(those_seeing(point));
}

void show_trail(TempEntity kind, Vec3 start, Vec3 end, Audience audience)
{
    begin_temp_entity(kind);
    gi.WritePosition(&start);
    gi.WritePosition(&end);
    send(audience);
}

void show_beam(TempEntity kind, const GameEntity* ent, Vec3 start, Vec3 end, Audience audience)
{
    begin_beam(kind, ent, start, end);
    send(audience);
}

void show_beam(TempEntity kind, const GameEntity* ent, Vec3 start, Vec3 end, Vec3 offset, Audience audience)
{
    begin_beam(kind, ent, start, end);
    gi.WritePosition(&offset);
    send(audience);
}

void show_player_flash(const GameEntity* player, int flash)
{
    show_flash(MSG_PLAYER_FLASH, player, flash, player->s.origin);
}

void show_monster_flash(const GameEntity* monster, int flash, Vec3 muzzle)
{
    show_flash(MSG_MONSTER_FLASH, monster, flash, muzzle);
}

// Writes without sending: the caller must follow it with a unicast or multicast.
void write_layout(const char* layout)
{
    gi.WriteByte(MSG_LAYOUT);
    gi.WriteString(layout);
}

void stuffcmd(GameEntity* player, const char* text)
{
    gi.WriteByte(MSG_STUFF_TEXT);
    gi.WriteString(text);
    // true asks for reliable delivery, so that the command is not lost with a dropped packet.
    gi.unicast(player, true);
}
