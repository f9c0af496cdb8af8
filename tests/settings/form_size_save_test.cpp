// Where and how a form comes back, as kept in the registry.
#include "settings/form_size_save.h"

#include <gmock/gmock.h>

#include <map>
#include <variant>

namespace {

using Values = std::map<std::string, std::variant<int, std::string>>;

// Holds a reference to the test's values, so what one key writes is there for the next key opened.
struct MemoryKey : RegistryKey {
    explicit MemoryKey(Values& stored) : values(stored) {}

    std::optional<int> read_integer(const std::string& name) const override
    {
        // The check comes first because operator[] would add a missing name. A name that holds a
        // string makes std::get throw.
        return values.contains(name) ? std::optional(std::get<int>(values[name])) : std::nullopt;
    }
    void write_integer(const std::string& name, int value) override { values[name] = value; }
    void write_string(const std::string& name, const std::string& value) override { values[name] = value; }

    Values& values;
};

constexpr Placement DESIGNED{10, 20, 300, 400, WindowState::normal};

struct FormSizeSave : testing::Test, PlacedForm, Registry {
    std::string name() const override { return "Form1"; }
    std::string caption() const override { return "Title"; }
    Placement placement() const override { return form; }
    void place(const Placement& placement) override { form = placement; }

    std::unique_ptr<RegistryKey> open(const std::string& path) override
    {
        opened = path;
        // A null key stands for a registry that refuses access; the path is noted even then.
        return allowed ? std::make_unique<MemoryKey>(values) : nullptr;
    }

    // Plays a close and the next start. The form is put back to its design in between, so whatever
    // differs from DESIGNED afterwards came out of the registry.
    Placement next_run_after(Placement at_close)
    {
        form = at_close;
        store.Store();
        form = DESIGNED;
        store.Restore();
        return form;
    }

    Placement form = DESIGNED;
    Values values;
    std::string opened;
    bool allowed = true;
    // Declared last, so that the form and the values exist before the store that works on them.
    TFormSizeSave store{*this, *this};
};

TEST_F(FormSizeSave, FirstRunRestoresNothingAndStoresFourValues)
{
    store.Restore();
    EXPECT_EQ(form, DESIGNED);
    store.Store();
    EXPECT_EQ(opened, "\\SOFTWARE\\");
    // The default mode keeps no width or height.
    EXPECT_EQ(
        values,
        (Values{{"Form1.Left", 10}, {"Form1.Top", 20}, {"Form1.Caption", "Title"}, {"Form1.State", 0}}));
}

TEST_F(FormSizeSave, TheModeSelectsTheMeasures)
{
    store.SaveMode = smSizeOnly;
    EXPECT_EQ(next_run_after({-1, 2, 3, 4}), (Placement{10, 20, 3, 4}));
    EXPECT_FALSE(values.contains("Form1.Left"));
    store.SaveMode = smAll;
    // -1 is a place like any other, not a mark for a missing value.
    EXPECT_EQ(next_run_after({-1, 2, 3, 4}), (Placement{-1, 2, 3, 4}));
    store.SaveMode = smPositionOnly;
    // Width 3 and height 4 are still stored from the mode before, but this mode must not read
    // them.
    EXPECT_EQ(next_run_after({5, 6, 7, 8}), (Placement{5, 6, 300, 400}));
}

TEST_F(FormSizeSave, AMinimizedFormKeepsItsLastNormalPlace)
{
    next_run_after({5, 6, 7, 8});
    // Windows parks minimized forms at -32000. That place is not stored, so 5 and 6 from the
    // earlier close remain and only the state changes.
    EXPECT_EQ(next_run_after({-32000, -32000, 160, 24, WindowState::minimized}),
              (Placement{5, 6, 300, 400, WindowState::minimized}));
}

TEST_F(FormSizeSave, AMissingValueOrAnUnknownStateLeavesTheDesign)
{
    values = {{"Form1.Top", 99}, {"Form1.State", 3}};
    store.Restore();
    // Each value stands alone: Top is taken though Left is missing, and state 3, which matches
    // none, leaves the form normal.
    EXPECT_EQ(form, (Placement{10, 99, 300, 400}));
}

TEST_F(FormSizeSave, ARefusedKeyChangesNothing)
{
    allowed = false;
    // Neither storing nor restoring may fail on the null key; the form just keeps its design.
    EXPECT_EQ(next_run_after({5, 6, 7, 8}), DESIGNED);
}

TEST_F(FormSizeSave, TheKeyLeavesOutBlankPartsAndTrimsNoOthers)
{
    store.Company = "Firm ";
    store.ProductName = "  ";
    store.SubKey = "Forms";
    store.Store();
    // A blank part goes together with its backslash, while the space after Firm stays.
    EXPECT_EQ(opened, "\\SOFTWARE\\Firm \\Forms");
}

} // namespace
