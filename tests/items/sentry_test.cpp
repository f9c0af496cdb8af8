// Sentry turrets: whom they shoot and spare, their ammunition and their end.
#include "tests/items/armory.h"

namespace {

// Each test deploys a sentry through the use command and gets two entities, a base and a turret,
// which are found by their models. It then sets dummies or joined players at chosen distances,
// runs frames, and reads the turret's enemy, the shots heard and the wounds taken. ada must be set
// before deploy, and deploy must come before beside_base, which reads base.
class Sentries : public Armory {
protected:
    // Ada then steps well out of the way.
    void deploy()
    {
        held(ITEMID_AUTO_SENTRY) = 1;
        command(ada, std::string("use ") + item_def(ITEMID_AUTO_SENTRY)->display_name);
        // The condition sets base as it polls, so frames run only until the base appears, and the
        // turret is looked up at that very moment.
        ASSERT_TRUE(run_until([&] { return (base = with_model("t_base")) != nullptr; }));
        turret = with_model("lturret");
        place(ada, {-500, 0, STANDING_Z});
    }

    // Gives the first entity with this model, or nullptr, by which the tests tell that a part is
    // gone.
    GameEntity* with_model(const std::string& name) const
    {
        for (GameEntity* ent : all_entities()) {
            if (model_name(ent->s.modelindex) == "models/objects/" + name + "/tris.md2")
                return ent;
        }
        return nullptr;
    }

    // Only x follows the base; y is a map coordinate.
    Vec3 beside_base(float y) const { return {base->s.origin.x, y, STANDING_Z}; }
    int shots() const { return count_sounds("weapons/machgf1b.wav"); }

    GameEntity* base = nullptr;
    GameEntity* turret = nullptr;
};

TEST_F(Sentries, EmptyThemselvesIntoTheNearestAndBlowUpTenSecondsLater)
{
    enter();
    const int before = entities_in_use();
    deploy();
    run_seconds(1);
    EXPECT_EQ(shots(), 0);
    const GameEntity* farther = dummy(beside_base(-200));
    GameEntity* nearer = dummy(beside_base(100));
    nearer->enemy = ada;
    run_seconds(40);
    // The whole list is compared, so this also shows that nothing has burst yet: 300 bullets at
    // one a frame take 30 seconds, and the blast is due ten seconds after them.
    EXPECT_EQ(wounds[nearer], Wounds(300, {6, mod_sentrybullet}));
    EXPECT_TRUE(wounds[farther].empty());
    run_seconds(0.5F);
    EXPECT_EQ(wounds[nearer].back(), (Wound{48, mod_sentryexplode})); // 102.8 units from the base
    // The two that remain are the dummies.
    EXPECT_EQ(entities_in_use(), before + 2);
}

TEST_F(Sentries, KillForTheirOwnerAndWasteNothingOnCorpses)
{
    enter();
    deploy();
    GameEntity* bob = join_at("Bob", beside_base(80));
    // At 60 units it is nearer than Bob at 80, so a turret that shot at corpses would pick it
    // first.
    dummy(beside_base(-60))->health = 0;
    ASSERT_TRUE(run_until([&] { return bob->health <= 0; }));
    EXPECT_EQ(ada->client->resp.fragscore, 1);
    const int fired = shots();
    run_seconds(1);
    EXPECT_EQ(shots(), fired);
}

TEST_F(Sentries, TurnOnWhoeverHurtsThemAndCreditTheirBlastToTheirOwner)
{
    enter();
    deploy();
    T_Damage(base, {.attacker = ada, .damage = 1});
    // No frame has run: the hit itself turns the turret, even on its owner.
    EXPECT_EQ(turret->enemy, ada);

    GameEntity* bob = join_at("Bob", beside_base(60));
    bob->health = 10;
    // With the point above this makes 300. The base bursts within the call, and the score for Bob
    // goes to Ada although he struck the blow.
    T_Damage(base, {.attacker = bob, .damage = 299});
    EXPECT_LE(bob->health, 0);
    EXPECT_EQ(ada->client->resp.fragscore, 1);
    EXPECT_EQ(with_model("lturret"), nullptr);
}

// Solidity counts only when a target is chosen: one that it holds stays its target while it can be seen.
TEST_F(Sentries, HoldTheirTargetUntilItIsHiddenDeadOrGone)
{
    const struct {
        const char* change;
        void (*make)(GameEntity*);
        // Whether the turret still holds the intruder and fires at it three frames after the
        // change.
        bool is_kept;
    } cases[] = {
        {"no longer solid", [](GameEntity* ent) { ent->solid = SOLIDITY_NONE; }, true},
        {"not to be targeted", [](GameEntity* ent) { ent->flags |= ENTFLAG_NOTARGET; }, false},
        {"dead", [](GameEntity* ent) { ent->dead_state = DEADSTATE_DEAD; }, false},
        {"without health", [](GameEntity* ent) { ent->health = 0; }, false},
        {"freed", [](GameEntity* ent) { G_FreeEdict(ent); }, false},
    };
    for (const auto& [change, make, is_kept] : cases) {
        SCOPED_TRACE(change);
        enter();
        deploy();
        GameEntity* intruder = dummy(beside_base(100));
        intruder->enemy = ada;
        ASSERT_TRUE(run_until([&] { return turret->enemy == intruder && shots() > 0; }));
        make(intruder);
        // A freed entity must not be put back into the world.
        if (intruder->inuse)
            place(intruder, intruder->s.origin);
        const int fired = shots();
        run_frames(3);
        EXPECT_EQ(turret->enemy == intruder, is_kept);
        EXPECT_EQ(shots() > fired, is_kept);
    }
}

TEST_F(Sentries, SpareTheirOwnersTeam)
{
    enter("", DMFLAG_SKIN_TEAMS);
    change_userinfo(ada, "\\skin\\male/red");
    deploy();
    join_at("Bob", beside_base(80), "\\skin\\female/red");
    // Bob is nearer, so only his red skin, worn on another model than Ada's, can make the turret
    // pass him over for Cy.
    const GameEntity* cy = join_at("Cy", beside_base(-300), "\\skin\\male/blue");
    run_frames(2);
    EXPECT_EQ(turret->enemy, cy);
}

TEST_F(Sentries, SpareTheirOwnersTeamInCaptureTheFlag)
{
    enter_as_red();
    deploy();
    GameEntity* bob = join_at("Bob", beside_base(80));
    GameEntity* cy = join_at("Cy", beside_base(-300));
    bob->client->resp.teamnum = TEAM_RED;
    cy->client->resp.teamnum = TEAM_BLUE;
    // A Bob who was not solid would be spared for that reason and prove nothing about teams.
    ASSERT_NE(bob->solid, SOLIDITY_NONE);
    run_frames(2);
    EXPECT_EQ(turret->enemy, cy);
}

TEST_F(Sentries, SpareAllPlayersInCoop)
{
    set("coop", "1");
    open_range();
    ada = join("Ada");
    deploy();
    join_at("Bob", beside_base(80));
    const GameEntity* monster = dummy(beside_base(-300));
    run_frames(2);
    EXPECT_EQ(turret->enemy, monster);
}

TEST_F(Sentries, GoWithTheirOwnerAndLeaveNoTurretWithoutABase)
{
    enter();
    deploy();
    G_FreeEdict(base);
    // One frame is enough for a turret to notice that its base is gone.
    run_frames();
    EXPECT_EQ(with_model("lturret"), nullptr);

    deploy();
    leave(ada);
    run_frames(3);
    EXPECT_EQ(with_model("t_base"), nullptr);
    EXPECT_EQ(with_model("lturret"), nullptr);
}

} // namespace
