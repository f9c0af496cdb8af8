// Saves that the game wrote itself, with one word or one text changed, loaded and played: each is refused
// with a message that names the entity and the field, or plays on. And the chase camera at level times where
// a tenth of a second no longer moves a float.
#include "game/core/damage.h"
#include "game/items/projectiles/rocket.h"
#include "game/monsters/ai/life.h"
#include "game/player/camera.h"
#include "tests/core/battle.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;

std::uint32_t code_of(std::string_view name)
{
    for (const Enrolment* entry = Enrolment::first; entry; entry = entry->next) {
        if (entry->name == name)
            return entry->code;
    }
    ADD_FAILURE() << name << " is not enrolled";
    return 0;
}

class ChangedSaves : public Battle {
public:
    // The offsets of fields in an entity's image.
    static constexpr std::size_t PRETHINK = 432, THINK = 436, TOUCH = 444, TEAMCHAIN = 560, TEAMMASTER = 564,
                                 STAND = 788, WALK = 800;

    std::string level_file;

    void save()
    {
        execute("save a");
        level_file = read_file("save/a/levels/test.sav");
    }

    // Loads the save with one word of the slot's image changed.
    std::string play_with(int slot, std::size_t offset, std::uint32_t word)
    {
        std::string bytes = level_file;
        std::memcpy(bytes.data() + images_in(level_file).at(slot) + offset, &word, sizeof word);
        return play(bytes);
    }

    // Loads the level file, brings the players back and plays, in a process of its own so that a crash ends
    // only that play: the fatal error of the load or of the play, or "". The players walk, and die halfway.
    std::string play(const std::string& bytes)
    {
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0)
            return "no pipe";
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            const std::string error = play_here(bytes);
            const ssize_t written = write(pipe_ends[1], error.data(), error.size());
            _exit(written == static_cast<ssize_t>(error.size()) ? 0 : 1);
        }
        close(pipe_ends[1]);
        std::string error;
        char text[256];
        for (ssize_t length = 0; (length = read(pipe_ends[0], text, sizeof text)) > 0;)
            error.append(text, static_cast<std::size_t>(length));
        close(pipe_ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "the play crashed or the sanitizers ended it";
        return error;
    }

private:
    std::string play_here(const std::string& bytes, int frames = 50)
    {
        write_file("save/a/levels/test.sav", bytes);
        server().forget_clients();
        return fatal_error([&] {
            execute("load a");
            const std::vector<GameEntity*> players = {join("Ada"), join("Bob")};
            for (GameEntity* player : players) {
                player->flags &= ~ENTFLAG_GODMODE;
                controls(player).forwardmove = 200;
            }
            run_frames(frames / 2);
            for (GameEntity* player : players)
                T_Damage(player, {.point = player->s.origin, .damage = 10'000});
            run_frames(frames - frames / 2);
        });
    }

public:
    static std::string refusal(const GameEntity* ent, const std::string& flaw)
    {
        return "entity " + std::to_string(ent->s.number) + " (" + ent->classname + ") " + flaw;
    }

    // A word for an entity, and what the load says of it. The records are new after a load.
    struct Change {
        int slot;
        std::size_t offset;
        std::uint32_t word;
        std::string refusal;

        Change(const GameEntity* ent, std::size_t at, std::uint32_t changed, const std::string& flaw)
            : slot(ent->s.number), offset(at), word(changed), refusal(ChangedSaves::refusal(ent, flaw))
        {}
    };

    void expect_refusals(const std::vector<Change>& changes)
    {
        for (const auto& [slot, offset, word, expected] : changes)
            EXPECT_THAT(play_with(slot, offset, word), HasSubstr(expected)) << expected;
    }
};

// The flashlight's think reads its owner's client: a trip bomb's laser is owned by its bomb, a sentry's
// turret by its base, a turret by its driver and a monster's rocket by the monster.
TEST_F(ChangedSaves, ThatGiveTheFlashlightsThinkToWhatNoPlayerOwnsAreRefused)
{
    fight();
    GameEntity* laser = find("laser trip bomb laser");
    ASSERT_TRUE(laser && is_class(laser->owner, "tripbomb"));
    ASSERT_TRUE(sentry()->owner && !sentry()->owner->client);
    GameEntity* tank = find("monster_tank");
    fire_rocket(tank, tank->s.origin + Vec3{-40, 0, 40}, {-1, 0, 0}, {.damage = 50, .speed = 100});
    const std::vector<GameEntity*> rockets = find_all("rocket");
    const auto tanks = std::ranges::find(rockets, tank, &GameEntity::owner);
    ASSERT_NE(tanks, rockets.end());
    GameEntity* rocket = *tanks;
    save();
    expect_refusals({
        {laser, THINK, code_of("flashlight_think"),
         "cannot run flashlight_think, which needs a player as its owner (think)"},
        {sentry(), THINK, code_of("flashlight_think"),
         "cannot run flashlight_think, which needs a player as its owner (think)"},
        {rocket, PRETHINK, code_of("flashlight_think"),
         "cannot run flashlight_think, which needs a player as its owner (prethink)"},
    });

    start(R"(
        model 1  -8 -8 -40  8 8 -12
        model 2  -8 -4 -4   40 4 4
        { classname turret_base model *1 origin "500 0 40" team t }
        { classname turret_breach model *2 origin "500 0 40" team t targetname gun }
        { classname turret_driver origin "460 0 30" target gun }
    )");
    run_frames(3);
    GameEntity* base = find("turret_base");
    GameEntity* breach = named("gun");
    ASSERT_TRUE(is_class(breach->owner, "turret_driver") && base->owner == breach->owner);
    save();
    expect_refusals({
        {base, THINK, code_of("flashlight_think"),
         "cannot run flashlight_think, which needs a player as its owner (think)"},
        {breach, THINK, code_of("flashlight_think"),
         "cannot run flashlight_think, which needs a player as its owner (think)"},
    });
}

// A start is only a monster's first think: standing, it would start again, and stand again.
TEST_F(ChangedSaves, ThatGiveAMonsterItsStartToStandOrWalkByAreRefused)
{
    fight();
    GameEntity* soldier = named("burnt");
    save();
    expect_refusals({
        {soldier, STAND, code_of("walkmonster_start_go"),
         "cannot run walkmonster_start_go but as its think (stand)"},
        {soldier, STAND, code_of("flymonster_start_go"),
         "cannot run flymonster_start_go but as its think (stand)"},
        {soldier, STAND, code_of("swimmonster_start_go"),
         "cannot run swimmonster_start_go but as its think (stand)"},
        {soldier, WALK, code_of("walkmonster_start_go"),
         "cannot run walkmonster_start_go but as its think (walk)"},
    });
}

// A fire's and a positron's thinks renew their time and then free their entity, which a reserved slot keeps.
TEST_F(ChangedSaves, ThatGiveAReservedSlotAThinkThatFreesItAreRefused)
{
    fight();
    GameEntity* world = entity(0);
    GameEntity* body = entity(3);
    save();
    expect_refusals({
        {world, PRETHINK, code_of("FYR_SmallExplodeThink"),
         "cannot run FYR_SmallExplodeThink but as its think (prethink)"},
        {body, PRETHINK, code_of("Positron_Think"), "cannot run Positron_Think but as its think (prethink)"},
        {body, THINK, code_of("FYR_SmallExplodeThink"),
         "cannot run FYR_SmallExplodeThink, which needs a slot that can be freed (think)"},
        {world, THINK, code_of("Positron_Think"),
         "cannot run Positron_Think, which needs a slot that can be freed (think)"},
    });
}

// The world's touch runs whenever a player walks on it. The hook reads its owner's client; a nuke and a
// napalm rocket explode and free themselves, which the world is not.
TEST_F(ChangedSaves, ThatGiveTheWorldATouchThatItCannotRunAreRefused)
{
    fight();
    GameEntity* world = entity(0);
    save();
    expect_refusals({
        {world, TOUCH, code_of("CTFGrappleTouch"),
         "cannot run CTFGrappleTouch, which needs a player as its owner (touch)"},
        {world, TOUCH, code_of("nuke_touch"),
         "cannot run nuke_touch, which needs a slot that can be freed (touch)"},
        {world, TOUCH, code_of("firerocket_touch"),
         "cannot run firerocket_touch, which needs a slot that can be freed (touch)"},
    });
}

// The pusher runs the think of everything on its team before the camera's prethink has renewed its time.
TEST_F(ChangedSaves, ThatTeamTheChaseCameraAreRefused)
{
    fight();
    GameEntity* gate = named("gate");
    GameEntity* camera = entity(2)->client->chasecament;
    GameEntity* tank = find("monster_tank");
    save();
    const auto slot_word = [&](const GameEntity* ent) { return static_cast<std::uint32_t>(slot_of(ent)); };
    expect_refusals({
        {gate, TEAMCHAIN, slot_word(camera), "leads its team to one that has no think (teamchain)"},
        {tank, TEAMCHAIN, slot_word(camera), "leads its team to one that has no think (teamchain)"},
        {camera, TEAMMASTER, slot_word(gate), "has no think and cannot be on a team (teammaster)"},
        {camera, TEAMCHAIN, slot_word(gate), "has no think and cannot be on a team (teamchain)"},
    });
}

// A load wakes every entity of the class of cross-level targets; one that was something else has no think.
TEST_F(ChangedSaves, ThatMakeAnEntityWithoutAThinkACrossLevelTargetAreRefused)
{
    fight(R"({ classname info_notnull targetname plain origin "0 300 40" })");
    GameEntity* plain = named("plain");
    plain->classname = "target_crosslevel_target";
    const std::string expected = refusal(plain, "is woken by its class but has no think (classname)");
    save();
    EXPECT_THAT(play(level_file), HasSubstr(expected));
}

// Bob's camera keeps ahead of the level time, as a tenth of a second did until it no longer moved a float.
TEST_F(ChangedSaves, KeepTheChaseCameraOnAtAnyLevelTimeThatALoadAccepts)
{
    constexpr int YOUNG = 20'971'518, FIRST_PAST = 20'971'520, LAST_ACCEPTED = 100'000'000;
    for (const int frame : {YOUNG, FIRST_PAST - 1, FIRST_PAST, LAST_ACCEPTED}) {
        start();
        GameEntity* bob = join("Bob");
        command(bob, "chasecam");
        run_frames(2);
        level.frame_number = frame;
        const std::string error = fatal_error([&] { run_frames(); });
        ASSERT_EQ(error, "") << frame;
        const GameEntity* camera = bob->client->chasecament;
        ASSERT_TRUE(is_class(camera, "chasecam")) << frame;
        if (frame == YOUNG) {
            // 2097151.9 s is 2097151.875 as a float, and a tenth later rounds to 2097152.
            EXPECT_EQ(level.level_time, 2097151.875F);
            EXPECT_EQ(camera->think_time, 2097152.0F);
        }
        if (frame + 1 == FIRST_PAST) {
            // 2097152 + 0.1 is 2097152 again: the next float is a quarter of a second on.
            EXPECT_EQ(level.level_time, 2097152.0F);
            EXPECT_EQ(camera->think_time, 2097152.25F);
        }
        EXPECT_EQ(fatal_error([&] { run_frames(30); }), "") << frame;
        EXPECT_GT(camera->think_time, level.level_time) << frame;
        EXPECT_TRUE(bob->client->chasecamon) << frame;
    }
}

// A driver that a player used stands as an infantryman, with an animation but none of a monster's other
// callbacks. Gibbed, his head waits for its next think, when it goes, and plays no animation meanwhile.
TEST_F(ChangedSaves, KeepTheHeadOfATurretsDriverWhoStood)
{
    start(R"(
        model 1  -8 -8 -40  8 8 -12
        model 2  -8 -4 -4   40 4 4
        { classname turret_base model *1 origin "500 0 40" team t }
        { classname turret_breach model *2 origin "500 0 40" team t targetname gun }
        { classname turret_driver origin "460 0 30" target gun targetname crew }
    )");
    GameEntity* ada = join("Ada");
    run_frames(3);
    GameEntity* driver = named("crew");
    driver->use(driver, ada, ada);
    run_frames(1);
    ASSERT_TRUE(driver->monster.currentmove);
    T_Damage(driver, {.inflictor = ada, .attacker = ada, .point = driver->s.origin, .damage = 500});
    ASSERT_TRUE(driver->inuse);
    ASSERT_TRUE(driver->think == MonsterRespawn); // as a head
    const int slot = slot_of(driver);
    save();

    EXPECT_EQ(play(level_file), "");
    load_and_save_again();
    EXPECT_TRUE(entity(slot)->inuse);
}

} // namespace
