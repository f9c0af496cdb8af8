// Medics, the corpses they choose and bring back, and when they give up.
#include "game/core/entities.h"
#include "game/monsters/ai/surroundings.h"
#include "tests/monsters/arena.h"

namespace {

// The medic stands at x = 300 and faces -x, towards a dead parasite at x = 100.
class Medics : public Arena {
protected:
    // Null until stage_corpse() runs, or until a test stages a body of its own and looks it up.
    GameEntity* corpse = nullptr;

    // Deals just the health that is left, then jumps to the last frame of the death move and runs
    // one think, so that the body lies dead at once without frames being run.
    static void lay_to_rest(GameEntity* body)
    {
        hurt(body, body->health);
        body->s.frame = body->monster.currentmove->last_frame;
        body->think(body);
        // A body whose think is still pending is passed over, as the case "awaits its respawn"
        // below shows.
        body->think_time = 0; // as after its wait for a respawn
    }

    // Leaves the medic with no enemy in sight, so that the corpse is what it can find. The text in
    // more is added after the parasite, for a second body.
    void stage_corpse(const std::string& brushes = "", const std::string& more = "")
    {
        stage("monster_medic",
              {.unseen = true,
               .brushes = brushes,
               .entities = R"({ classname monster_parasite targetname body origin "100 0 25" } )" + more});
        place(player, {0, -600, 24});
        corpse = named("body");
        lay_to_rest(corpse);
    }

    // Calls the idle callback directly, so the search for a corpse happens now. A medic takes the
    // corpse it chose as its enemy; null means that it found none.
    GameEntity* choice()
    {
        monster->monster.idle(monster);
        return monster->enemy;
    }

    // The cable has hold of the body once the flag is set; from then on the body takes no damage
    // and glows red. A failed ASSERT only leaves this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void await_cable()
    {
        ASSERT_TRUE(run_until([&] { return has_ai_flag(corpse, AIFLAG_BEING_REVIVED); }));
        EXPECT_EQ(corpse->takes_damage, TAKEDMG_NO);
        EXPECT_TRUE(corpse->s.renderfx & RENDER_SHELL_RED);
    }

    // The marks that await_cable() saw must be undone, and no medic may still claim the body.
    void expect_released()
    {
        EXPECT_EQ(corpse->takes_damage, TAKEDMG_YES);
        EXPECT_FALSE(corpse->s.renderfx & RENDER_SHELL_RED);
        EXPECT_EQ(corpse->monster.healing_medic, nullptr);
    }

    void shoot_medic(int damage)
    {
        T_Damage(monster, {.inflictor = player, .attacker = player, .damage = damage});
    }
};

TEST_F(Medics, ReviveACorpseThatFightsTheirEnemyAndIsCountedOnce)
{
    stage_corpse();
    // Gives the body its flies and their sound, so that the checks on s.sound and EFFECT_FLIES
    // below have something to see cleared.
    M_FliesOn(corpse);
    provoke();
    // The corpse comes before the player, even for a medic that has been provoked.
    ASSERT_EQ(monster->enemy, corpse);
    ASSERT_TRUE(run_until([&] { return corpse->health > 0; }));
    EXPECT_EQ(count_temp_entities(TEMP_CABLE), 8);
    EXPECT_EQ(corpse->health, 175);
    EXPECT_EQ(corpse->enemy, player);
    EXPECT_EQ(corpse->targetname, nullptr);
    EXPECT_EQ(corpse->s.sound, 0);
    EXPECT_FALSE(corpse->s.effects & EFFECT_FLIES);
    EXPECT_FALSE(corpse->flags & ENTFLAG_NO_KNOCKBACK);
    // The medic needs a moment after the revival to reel in its cable and turn back to the player.
    run_frames(2);
    EXPECT_EQ(monster->enemy, player);
    EXPECT_EQ(count_sounds("medic/medatck5.wav"), 1);

    // Takes all the health that the revival gave. The parasite has then died twice but counts as
    // one kill, and the total stays at medic plus parasite.
    hurt(corpse, 175);
    EXPECT_EQ(level.monsters_total, 2);
    EXPECT_EQ(level.monsters_killed, 1);
}

// A corpse rises where it lay, in the water it died in: it splashed when it first stood there, and it neither
// leaves the water nor enters it again.
TEST_F(Medics, ReviveACorpseInTheWaterItDiedInWithoutASplash)
{
    // The pool covers x = 0 to 200 and is 10 units deep, so the parasite stands in it and the
    // medic at x = 300 does not.
    stage("monster_medic",
          {.unseen = true,
           .brushes = "brush 0 -100 0  200 100 10 water",
           .entities = R"({ classname monster_parasite targetname body origin "100 0 25" } )"});
    place(player, {0, -600, 24});
    corpse = named("body");
    run_frames(3);
    ASSERT_TRUE(corpse->flags & ENTFLAG_IN_WATER);
    ASSERT_EQ(count_sounds("player/watr_in.wav"), 1);
    lay_to_rest(corpse);
    provoke();
    ASSERT_TRUE(run_until([&] { return corpse->health > 0; }));
    run_frames(3);
    EXPECT_TRUE(corpse->flags & ENTFLAG_IN_WATER);
    EXPECT_EQ(count_sounds("player/watr_in.wav"), 1);
    EXPECT_EQ(count_sounds("player/watr_out.wav"), 0);
}

TEST_F(Medics, WithNobodyToFightAreDoneHealingOnceTheCorpseStands)
{
    stage_corpse();
    ASSERT_EQ(choice(), corpse);
    ASSERT_TRUE(run_until([&] { return corpse->health > 0; }));
    EXPECT_EQ(corpse->enemy, nullptr);
    EXPECT_TRUE(plays(12, 101));
    // A medic that heals keeps its move when hit, so a pain move here shows that the healing is
    // over.
    hurt(monster, 1);
    EXPECT_TRUE(plays(108, 115) || plays(116, 130));
}

TEST_F(Medics, FeelNoPainWhileHealing)
{
    stage_corpse();
    ASSERT_EQ(choice(), corpse);
    const MonsterMove* going = monster->monster.currentmove;
    hurt(monster, 1);
    EXPECT_EQ(monster->monster.currentmove, going);
    // The wait for the next pain is set all the same, which shows that the hit arrived and that
    // only the flinch was held back.
    EXPECT_GT(monster->next_pain_time, level.level_time);
}

TEST_F(Medics, ChooseTheStrongestCorpse)
{
    // The mutant lies 700 units from the medic and the parasite only 200, so strength has to
    // outweigh nearness.
    stage_corpse("", R"({ classname monster_mutant_normal targetname strong origin "300 700 25" })");
    lay_to_rest(named("strong"));
    EXPECT_EQ(choice(), named("strong"));
}

TEST_F(Medics, PassOverCorpsesThatTheyCannotOrMayNotRevive)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no spawn row", [&] { corpse->classname = "monster_unheard_of"; }},
        {"friendly", [&] { corpse->monster.ai_flags |= AIFLAG_FRIENDLY; }},
        {"awaits its respawn", [&] { corpse->think_time = 50; }},
        {"given up", [&] { corpse->monster.failed_medic2 = monster; }},
        {"too near",
         [&] {
             place(corpse, monster->s.origin + Vec3{30, 0, 0});
         }},
        {"too far",
         [&] {
             // This is 1030 units from the medic at x = 300.
             place(corpse, {1330, 0, 25});
         }},
        {"too far from its post",
         [&] {
             // At 410 units only the held ground rules the corpse out: a medic that is free to
             // move chooses one 900 units away in the last test.
             monster->monster.ai_flags |= AIFLAG_HOLD_GROUND;
             place(corpse, {710, 0, 25});
         }},
    };
    for (const auto& [name, spoil] : cases) {
        stage_corpse();
        spoil();
        EXPECT_EQ(choice(), nullptr) << name;
    }
}

TEST_F(Medics, KilledOrTurnedAwayInMidCableLetGoOfTheCorpse)
{
    for (const int damage : {1, 300, 1000}) {
        SCOPED_TRACE(damage);
        stage_corpse();
        ASSERT_EQ(choice(), corpse);
        ASSERT_NO_FATAL_FAILURE(await_cable());
        shoot_medic(damage);
        // No frame runs between the shot and this check, so the release has to happen within the
        // damage call itself.
        expect_released();
    }
}

TEST_F(Medics, ReelInWhenTheCorpseVanishes)
{
    stage_corpse();
    ASSERT_EQ(choice(), corpse);
    ASSERT_NO_FATAL_FAILURE(await_cable());
    G_FreeEdict(corpse);
    run_frames(2);
    EXPECT_EQ(count_sounds("medic/medatck5.wav"), 1);
    EXPECT_FALSE(has_ai_flag(monster, AIFLAG_HEALING));
}

TEST_F(Medics, GibACorpseThatHasNoRoomToStand)
{
    // The slab hangs at z = 60 to 70 over the place where the body would rise.
    stage_corpse("brush 60 -40 60  110 40 70");
    ASSERT_EQ(choice(), corpse);
    EXPECT_TRUE(run_until([&] { return corpse->s.effects & EFFECT_GIB_TRAIL; }));
    // One short of the 8 cables that a completed revival shows.
    EXPECT_EQ(count_temp_entities(TEMP_CABLE), 7);
}

TEST_F(Medics, GiveUpAtTheThirdCableThatAWallStops)
{
    // The pane stands between medic and corpse. The test never calls choice(), so the medic has to
    // find the body by itself.
    stage_corpse("brush 140 -400 0  150 400 200 window");
    EXPECT_TRUE(run_until([&] { return corpse->monster.failed_medic1 == monster; }, 60));
    // Gives a fourth attempt time to show itself; the count of 3 below proves that none came.
    run_seconds(30);
    EXPECT_EQ(count_sounds("medic/medatck2.wav"), 3);
    expect_released();
}

TEST_F(Medics, GiveUpAfterTenSecondsWithNoFrameLeftPending)
{
    // The pane runs from y = -2048 to 2048, which keeps the medic from walking round it to the
    // corpse.
    stage_corpse("brush 700 -2048 0  710 2048 1024 window");
    place(corpse, {1200, 0, 25});
    ASSERT_EQ(choice(), corpse);
    run_seconds(9.9F);
    EXPECT_EQ(corpse->monster.failed_medic1, nullptr);
    run_frames(3);
    EXPECT_EQ(corpse->monster.failed_medic1, monster);
    EXPECT_EQ(monster->monster.pending_frame, 0);
}

} // namespace
