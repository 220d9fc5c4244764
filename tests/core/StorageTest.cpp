/*
 * Checks that records are stored in the exact encrypted form that openssl can read and write, and
 * that progress is not lost to damage, full disks, killed or competing writers, or odd files in
 * place of a record. Tests put bytes where a record belongs, reload it, save over it, and look at
 * what the record, the copies set aside and the warnings say. The SaveData singleton and the data
 * folder are shared by these steps, so a Reload or Save changes what the next step finds.
 * Dangerous work runs in a forked child, so that a hang or crash shows as an exit status.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include "core/records/SaveData.h"
#include "core/settings/UserSettings.h"
#include "core/storage/AES.h"
#include "core/storage/FileSerializer.h"
#include "core/storage/JsonDotNetConverter.h"
#include "core/storage/PrefsSerializer.h"
#include "core/storage/StorageSettings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "flow/arena/ArenaProgress.h"
#include "support/FullDisk.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Tools::Encryption::AES;
using Tools::Encryption::StorageSettings;

// Takes spaces out of strings too, which is why the expected texts below say "Level1" for a level
// stored as "Level 1".
std::string Compact(std::string json) {
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n'; });
    return json;
}

class StorageTest : public ServicesTest {
protected:
    /// Pipes the text through the openssl command, which derives the key for itself.
    std::string OpenSsl(std::string_view mode, std::string_view input) {
        const auto& settings = StorageSettings::Instance();
        const fs::path folder = Application::DataFolder();
        Files::WriteAtomically(folder / "in", input);
        // The key is printed with colons, which tr removes, and the IV is the bytes of VIKey in
        // hex. With -nopad openssl neither adds nor strips padding, so the caller has to deal with
        // the zeros that fill the last block.
        const auto command = fmt::format(
            "cd '{}' && key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:{} -kdfopt salt:{} "
            "-kdfopt iter:1000 PBKDF2 | tr -d :) && iv=$(printf {} | od -An -tx1 | tr -d ' ') && "
            "openssl enc {} -aes-128-cbc -nopad -a -K $key -iv $iv -in in -out out",
            folder.string(), settings.Password, settings.SaltKey, settings.VIKey, mode);
        // ASSERT_EQ cannot be used in a function that returns a value, so a failed command is
        // reported and the test goes on.
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::Read(folder / "out").value_or("");
    }

    std::string DecryptedByOpenSsl(std::string_view record) {
        // The -A says that the Base64 is one long line, as the records have it.
        const std::string text = OpenSsl("-d -A", Bytes(RecordFile(record)));
        // Has to be checked before Compact takes the indentation away.
        EXPECT_TRUE(text.starts_with("{\n  \"")) << "indented";
        // Without the zeros that pad the last block.
        return Compact(text.substr(0, text.find('\0')));
    }

    /// The files in the data folder that are neither records nor copies of them.
    static std::vector<std::string> HalfWritten() {
        // Temporary files of an unfinished write would show up here, so an empty list means that
        // writing has cleaned up after itself.
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Application::DataFolder())) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with(".dat") && name.find(".damaged") == std::string::npos) names.push_back(name);
        }
        return names;
    }

    static std::string Bytes(const fs::path& file) { return Files::Read(file).value_or("(missing)"); }
    static std::string Damaged(std::string_view record) { return RecordFile(record).string() + ".damaged"; }

    static std::string Encrypted(std::string_view json) {
        return AES::Encrypt(json, StorageSettings::Instance().Password);
    }

    /// Loads the record from these bytes, saves over them, and says whether they were set aside.
    static bool IsKeptAsDamaged(std::string_view record, const std::string& bytes) {
        Files::WriteAtomically(RecordFile(record), bytes);
        // Loading leaves a damaged text file in place; it is the save over it that sets it aside.
        // Afterwards the singleton holds what was loaded from these bytes.
        if (record == "saves") SaveData::Reload().SaveLocal();
        if (record == "settings") UserSettings::Reload().Save();
        if (record == "arena") ArenaProgress::Load()->Save();

        const auto kept = Files::Read(Damaged(record));
        // Removed so that the next case again finds the plain .damaged name free. A numbered copy
        // would be missed here.
        Files::Delete(Damaged(record));
        return kept == bytes;
    }
};

TEST_F(StorageTest, RecordsDecryptWithOpenSslToTheirExactForm) {
    // Put in as 12, 3, 12 and expected in the file as 3, 12, 12.
    SaveData::Instance().GetPlayerData(0).Storage = {12, 3, 12};
    SaveData::Instance().MissionsDatas = {{"Level 2", 87.3f}};
    SaveData::Save();
    auto arena = ArenaProgress::Load();
    const auto item = std::make_shared<GeneratedEquipmentWrapper>();
    item->RefId = 20;
    item->Attributes = {{ShipIngameAttribute::MaxSpeed, 1.5f}};
    // Adding the item gives it id 1, which the file shows both in the arena player's Storage and
    // in Equip.
    arena->AddEquipmentRange({{item}});
    arena->Save();

    // Doubled braces are literal ones for fmt. The second argument fills both Blueprints and
    // NewBlueprints, since the starting blueprints count as new.
    const auto player = [](const char* storage, const char* blueprints) {
        return fmt::format(R"({{"Stats":{{"Health":0.0,"Attack":0.0,"Velocity":0.0,"Shield":0.0,"MaxSpeed":0.0}},)"
                           R"("Storage":[{0}],"Blueprints":[{1}],"CreatedBlueprints":[],"NewBlueprints":[{1}],)"
                           R"("Components":[5,5,6,5,6],"Equipped":[-1,-1,-1,-1,-1,-1,-1,-1],"Materia":0}})",
                           storage, blueprints);
    };
    // Compared as text, so the order of the fields and the form of the numbers count as well: 0.0
    // keeps its decimal, and 87.3f is written as 87.3.
    EXPECT_EQ(DecryptedByOpenSsl("saves"),
              R"({"CampaignStarted":false,"LastMissionPlayed":"Level1","PassedLevels":[],"StoryNotificationsShown":[],)"
              R"("BlueprintsDone":[],"MissionsDatas":[{"MissionName":"Level2","PercentSuccess":87.3}],)"
              R"("SystemLevelMainWeapon":0,"SystemLevelRockets":-1,"SystemLevelPlasmaGun":-1,"SystemLevelArmor":0,)"
              R"("SystemLevelResurrection":-1,"SystemLevelLighting":0,"SystemLevelRay":-1,"SystemLevelEnergyBomb":-1,)"
              R"("SystemLevelMines":-1,"SystemLevelEnergyShield":-1,"Players":[)" +
                  player("3,12,12", "87,20") + R"(],"IsTutorialComplete":true})");
    EXPECT_EQ(DecryptedByOpenSsl("arena"),
              R"({"Score":0,"BestScore":0,"Player":)" + player("1", "") +
                  R"(,"Equip":[{"Id":1,"RefId":20,"Attributes":[{"Attribute":"MaxSpeed","Value":1.5}]}],)"
                  R"("SuccessfulRunsCount":0})");
    // This test saves no settings, so the record compared here is one that was already in place.
    EXPECT_EQ(DecryptedByOpenSsl("settings"),
              R"({"MaxFramerate":30,"UseVSync":false,"CursorScale":0.75,"CursorColorHue":0.0,"CursorConfined":false,)"
              R"("UseShipHighlight":false,"UseAutofire":true,"FullscreenMode":true,"PostprocessingMode":false,)"
              R"("InputProfile":{"Mode":0,"FireAlternative":324,"FireAlternative2":326,"Forward":273,"Back":274,)"
              R"("Left":276,"Right":275,"Fire":32,"FireLighting":113,"FireRay":119,"FireEnergyBomb":101,)"
              R"("FireMines":114,"FireShield":116,"UseGamePadCursor":false,"UseMouseMove":true,"MouseSense":1.5,)"
              R"("RightStickSense":9.0,"RightStickMaxSense":12.0,"GamepadThreshold":0.5,"UseGamePadAimAssist":false,)"
              R"("UseGamePad":false},"Difficulty":1,"Language":0,"SoundVolume":0.5,"SoundMainWeaponVolume":0.5,)"
              R"("MusicVolume":0.35,"CurrentAspect":0.5625})");
}

TEST_F(StorageTest, ARecordEncryptedByOpenSslLoadsOverTheDefaults) {
    // An unknown field is passed over, and fields that are not given keep their defaults, inside
    // the player's Stats as well.
    std::string json = R"({"Unknown": [1], "SystemLevelRay": 2, "IsTutorialComplete": false,
                           "Players": [{"Materia": 77, "Stats": {"Inertia": 2, "Attack": 3}}]})";
    // Rounds up to whole blocks of 16, as -nopad requires: 33 characters become 48, while 32 stay
    // 32.
    json.resize((json.size() + 15) / 16 * 16, '\0');
    // A byte order mark in front, and the line breaks that openssl puts into its Base64, must not
    // stop the record from loading.
    Files::WriteAtomically(RecordFile("saves"), "\xEF\xBB\xBF" + OpenSsl("-e", json));

    CampaignProgress expected;
    expected.SystemLevelRay = 2;
    expected.Players[0].Materia = 77;
    expected.Players[0].Stats[ShipIngameAttribute::Attack] = 3;
    expected.Players[0].Stats[ShipIngameAttribute::Inertia] = 2;
    EXPECT_TRUE(SaveData::Reload() == expected);
}

TEST_F(StorageTest, ARecordWhereEarlierBuildsKeptItIsMovedIntoTheDataFolder) {
    const std::string legacy = Tools::Serialization::FileSerializerFactory::LegacyFilePath() + "saves.dat";
    Files::WriteAtomically(legacy, Encrypted(R"({"Players": [{"Materia": 77}]})"));

    // The load itself moves the file: the old place is empty afterwards and the data folder has
    // the record.
    EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia, 77);
    EXPECT_FALSE(fs::exists(legacy));
    EXPECT_TRUE(fs::exists(RecordFile("saves")));
    EXPECT_EQ(RecordFile("saves").parent_path(), Application::DataFolder());

    // Once the data folder has its own, an earlier build's copy is left alone.
    Files::WriteAtomically(legacy, Encrypted(R"({"Players": [{"Materia": 5}]})"));
    EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia, 77);
    EXPECT_TRUE(fs::exists(legacy));

    // A record that is reset stays reset: the earlier copy does not take its place.
    SaveData::Reset();
    EXPECT_EQ(SaveData::Instance().GetPlayerData(0).Materia, 0);
    EXPECT_FALSE(fs::exists(legacy));
}

TEST_F(StorageTest, ADamagedRecordWhereEarlierBuildsKeptItIsKeptWithTheRecordsThoughItCannotBeMoved) {
    const std::string legacy = Tools::Serialization::FileSerializerFactory::LegacyFilePath() + "saves.dat";
    Files::WriteAtomically(legacy, "damaged");
    // With no data folder to move it into, it is read where it lies.
    fs::remove_all(Application::DataFolder());
    SaveData::Reload();
    // Saving brings the data folder back, and the damaged file is kept there and not in its old
    // place.
    SaveData::Save();

    EXPECT_EQ(Bytes(Damaged("saves")), "damaged");
    // Two warnings in this order: the move that failed at loading, then the file set aside at
    // saving.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Could not move"),
                                            AllOf(HasSubstr(legacy), HasSubstr("kept as " + Damaged("saves")))));
    EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia, 0);
}

TEST_F(StorageTest, OnlyAPartialBlockIsFilled) {
    // A full block gets no extra one: 16 bytes stay 16 and make 24 Base64 characters, while 17 are
    // filled up to 32 and make 44. Empty text stays empty.
    for (auto [length, characters] : {std::pair{0u, 0u}, {16u, 24u}, {17u, 44u}}) {
        const std::string text(length, 'x');
        EXPECT_EQ(Encrypted(text).size(), characters);
        // Decrypting has to drop the zeros again, so that 17 characters come back as 17.
        EXPECT_EQ(AES::Decrypt(Encrypted(text), StorageSettings::Instance().Password), text);
    }
}

TEST_F(StorageTest, UnusableRecordsAreKeptAside) {
    // These all decrypt well and are refused for their content: a wrong root or type, a null, a
    // list of the wrong length (Components has five entries and Equipped eight), an unknown name,
    // or a number out of range. The nesting 200000 deep must be refused without exhausting the
    // stack.
    const std::pair<const char*, std::string> cases[] = {
        {"saves", "null"},
        {"saves", "[]"},
        {"saves", R"({"Players": []})"},
        {"saves", R"({"Players": [null]})"},
        {"saves", R"({"Players": [{"Components": [1, 2, 3, 4]}]})"},
        {"saves", R"({"Players": [{"Equipped": [1, 2, 3, 4, 5, 6, 7, 8, 9]}]})"},
        {"saves", R"({"Players": [{"Stats": {"Luck": 1}}]})"},
        {"saves", R"({"Players": [{"Materia": 1e12}]})"},
        {"saves", R"({"SystemLevelRay": "2"})"},
        {"saves", R"({"PassedLevels": null})"},
        {"saves", R"({"Deep": )" + std::string(200000, '[') + std::string(200000, ']') + R"(, "More": 1})"},
        {"settings", R"({"Difficulty": 3})"},
        {"settings", R"({"Language": -2})"},
        {"settings", R"({"MusicVolume": 1e300})"},
        {"settings", R"({"InputProfile": {"Fire": 9999}})"},
        {"arena", R"({"Player": null})"},
        {"arena", R"({"Equip": [null]})"},
        {"arena", R"({"Equip": [{"Attributes": [{"Attribute": "Luck"}]}]})"},
        {"arena", R"({"SuccessfulRunsCount": -1})"},
    };
    // The message is cut to 80 characters, because the deeply nested case is some 400000 long.
    for (const auto& [record, json] : cases)
        EXPECT_TRUE(IsKeptAsDamaged(record, Encrypted(json))) << json.substr(0, 80);

    // Refused before any JSON is read: the first is not Base64, the second was encrypted with
    // another password. An empty object, by contrast, is a sound record in which everything has
    // its default.
    EXPECT_TRUE(IsKeptAsDamaged("saves", "not Base64!"));
    EXPECT_TRUE(IsKeptAsDamaged("saves", AES::Encrypt("{}", "another")));
    EXPECT_FALSE(IsKeptAsDamaged("saves", Encrypted("{}")));
}

TEST_F(StorageTest, TruncatedAndBitFlippedFilesAreNeverLost) {
    SaveData::Instance().GetPlayerData(0).Materia = 4321;
    SaveData::Save();
    const CampaignProgress original = SaveData::Instance();
    const std::string whole = Bytes(RecordFile("saves"));

    // Steps of 29 keep the run short. As 29 and 8 share no factor, the flipped bit also goes
    // through all eight positions.
    for (std::size_t at = 1; at < whole.size(); at += 29) {
        std::string flipped = whole;
        flipped[at] ^= static_cast<char>(1 << at % 8);
        for (const std::string& bytes : {whole.substr(0, at), flipped}) {
            // Either outcome will do: the bytes were set aside unchanged, or they still loaded as
            // the original campaign. What may not happen is a different campaign with no copy
            // kept.
            EXPECT_TRUE(IsKeptAsDamaged("saves", bytes) || SaveData::Instance() == original) << at;
        }
    }
}

TEST_F(StorageTest, ADamagedFileIsSetAsideOnceAndNeverOverAnother) {
    for (const char* bytes : {"first", "second"}) {
        Files::WriteAtomically(RecordFile("saves"), bytes);
        SaveData::Reload();
        EXPECT_EQ(Bytes(RecordFile("saves")), bytes) << "loading touches nothing";
        SaveData::Reset();
        // Saved twice, yet one warning is expected: by the second save the file in place is a
        // sound one.
        SaveData::Save();
        SaveData::Save();
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(Damaged("saves"))));
    }
    // The latest damaged file has the plain name, and the earlier one has moved on to .1.
    EXPECT_EQ(Bytes(Damaged("saves")), "second");
    EXPECT_EQ(Bytes(Damaged("saves") + ".1"), "first");
    EXPECT_FALSE(fs::exists(Damaged("saves") + ".2"));
}

TEST_F(StorageTest, AFullDiskLogsOneErrorAndLeavesTheOldFile) {
    SaveData::Save();
    const std::string before = Bytes(RecordFile("saves"));
    // Changed so that a write that did get through would alter the bytes compared below.
    SaveData::Instance().GetPlayerData(0).Materia = 5;

    {
        const FullDisk full;
        SaveData::Save();
    }

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Could not save \"saves\"")));
    EXPECT_EQ(Bytes(RecordFile("saves")), before);
    // The failed write must take its temporary file away too.
    EXPECT_THAT(HalfWritten(), testing::IsEmpty());
}

/// Whether `work`, done in a process of its own, ends well within a few seconds and a modest amount of memory.
bool EndsSoonAlone(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        // The default action of the alarm's signal ends the process, so work that hangs is seen
        // below as not having exited.
        alarm(5);
#if !defined(__SANITIZE_ADDRESS__)
        // One GiB of address space. AddressSanitizer reserves far more than that for itself, so
        // the limit is left out in such builds.
        const rlimit memory{1u << 30, 1u << 30};
        setrlimit(RLIMIT_AS, &memory);
#endif
        work();
        // Skips the exit handlers and destructors inherited from the parent, which still needs
        // what they would clean up.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(StorageTest, ARecordThatIsNoPlainFileIsSetAsideUnreadAndTheGameGoesOn) {
    const fs::path file = RecordFile("saves");
    // Outside the data folder, so that the linked pipe does not lie among the records.
    const fs::path elsewhere = Application::DataFolder().parent_path();
    // Reading the pipes would block, and reading the endless zeros would not finish. The large
    // file is 1 GiB, as much as the child's whole memory limit, so it cannot be read in whole
    // either.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
        {"a link to endless zeros", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a link to a pipe",
         [&] {
             ASSERT_EQ(mkfifo((elsewhere / "pipe").c_str(), 0644), 0);
             fs::create_symlink(elsewhere / "pipe", file);
         }},
        {"a folder", [&] { fs::create_directory(file); }},
        {"far too large", [&] { Files::WriteAtomically(file, ""), fs::resize_file(file, std::uintmax_t{1} << 30); }},
    };
    for (const auto& [name, make] : cases) {
        make();
        // symlink_status does not follow links, so for a link this is the link's own type. The
        // copy set aside must have the same type: the link itself was moved, not what it points
        // to.
        const fs::file_type type = fs::symlink_status(file).type();
        // Unlike damaged text, such a file is already set aside by loading. The child's move stays
        // on disk, so the parent then finds no record and starts from the defaults.
        ASSERT_TRUE(EndsSoonAlone([] { SaveData::Reload(); })) << name;

        EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << name;
        EXPECT_EQ(fs::symlink_status(Damaged("saves")).type(), type) << name;
        EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia, 0) << name;
        SaveData::Instance().GetPlayerData(0).Materia = 12;
        SaveData::Save();
        EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia, 12) << name;
        // Clears all three places for the next case. Removing a link leaves its target alone,
        // which is why the pipe is removed by itself.
        fs::remove_all(Damaged("saves"));
        fs::remove_all(file);
        fs::remove_all(elsewhere / "pipe");
    }
}

TEST_F(StorageTest, ARecordLinkedToAFileElsewhereIsReadAndSavedThere) {
    // A player may keep the progress in a folder of their own, and link to it.
    const fs::path target = Application::DataFolder().parent_path() / "synced" / "campaign.dat";
    Files::WriteAtomically(target, Encrypted(R"({"Players": [{"Materia": 77}]})"));
    fs::create_symlink(target, RecordFile("saves"));

    EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia, 77);
    SaveData::Instance().GetPlayerData(0).Materia = 78;
    // Has to write through the link; renaming a new file onto the record's name would put a plain
    // file in place of the link.
    SaveData::Save();
    EXPECT_TRUE(fs::is_symlink(RecordFile("saves")));
    EXPECT_EQ(SaveData::Reload().GetPlayerData(0).Materia, 78);
    EXPECT_EQ(fs::read_symlink(RecordFile("saves")), target);
    // One entry in the target's folder: no temporary file and no second copy is left there.
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(StorageTest, TwoWritersAtOnceNeverMixTheirFiles) {
    const fs::path file = RecordFile("saves");
    // Different letters and lengths, so a mixture of the two or a file cut short equals neither.
    const std::string versions[2] = {std::string(300000, 'a'), std::string(200000, 'b')};
    Files::WriteAtomically(file, versions[0]);

    pid_t writers[2];
    for (int writer = 0; writer < 2; ++writer) {
        writers[writer] = fork();
        ASSERT_GE(writers[writer], 0);
        if (writers[writer] == 0) {
            // An exception must not leave the child, or it would carry on as a second test
            // program. It becomes an exit status that the parent checks.
            try {
                for (int i = 0; i < 300; ++i) Files::WriteAtomically(file, versions[writer]);
            } catch (...) {
                _exit(1);
            }
            _exit(0);
        }
    }
    int mixed = 0;
    // Reads the file over and over while the writers are at work. WNOHANG lets the loop go on
    // reading when neither has finished.
    for (int status = 0, running = 2; running > 0;) {
        const auto bytes = Files::Read(file);
        // A file missing between two writes counts as well, since an empty optional equals neither
        // version.
        mixed += bytes != versions[0] && bytes != versions[1];
        for (pid_t& writer : writers) {
            if (writer > 0 && waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write failed";
                // Zero marks a writer that has been waited for, so it is not asked about again.
                writer = 0, --running;
            }
        }
    }
    EXPECT_EQ(mixed, 0);
    EXPECT_THAT(HalfWritten(), testing::IsEmpty());
}

TEST_F(StorageTest, AWriterKilledAtAnyMomentLeavesTheOldRecordOrTheNew) {
    // The writer alternates between two finished files, so that nearly every kill lands inside a write.
    std::string versions[2];
    for (int materia : {0, 1}) {
        SaveData::Instance().GetPlayerData(0).Materia = materia;
        // The 500 items make the record longer and give the check after each kill something to
        // count.
        SaveData::Instance().GetPlayerData(0).Storage.assign(500, 7);
        SaveData::Save();
        versions[materia] = Bytes(RecordFile("saves"));
    }
    const fs::path file = RecordFile("saves");

    // The fixed seed gives the same series of delays in every run.
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // Ends by the kill alone; the child does not go on into the test.
            for (unsigned i = 0;; ++i) Files::WriteAtomically(file, versions[i % 2]);
        }

        std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000));
        // SIGKILL cannot be caught, so the writer has no chance to tidy up.
        kill(writer, SIGKILL);
        // The writer has to be gone before the record is read and the next one starts.
        waitpid(writer, nullptr, 0);
        // Both versions hold 500 items, so this count means that one of them was read whole; a
        // lost or damaged record would give the defaults.
        ASSERT_EQ(SaveData::Reload().GetPlayerData(0).Storage.size(), 500u) << round;
    }
    // What the kills left half-written goes at the next start.
    Relaunch();
    EXPECT_THAT(HalfWritten(), testing::IsEmpty());
}

TEST_F(StorageTest, CborIsCheckedLikeText) {
    SaveData::Instance().MissionsDatas = {{"Level 2", 87.3f}};
    const CampaignProgress progress = SaveData::Instance();
    const std::string bytes = ToJson(progress).ToCbor();
    // The fraction in 87.3f has to survive the way there and back exactly.
    EXPECT_TRUE(FromJson<CampaignProgress>(JsonDocument::FromCbor(bytes)) == progress);

    // Nothing at all, a text cut at 100 bytes, one byte too many after a whole value, and two runs
    // of a single byte a MiB long. The runs have to end in a JsonError and not in an exhausted
    // stack.
    for (const std::string& bad : {std::string(), bytes.substr(0, 100), bytes + "x", std::string(1 << 20, '\x81'),
                                   std::string(1 << 20, '\x7F')}) {
        EXPECT_THROW(JsonDocument::FromCbor(bad), JsonError);
    }
}

TEST_F(StorageTest, ThePreferencesBackEndStoresAndDeletes) {
    const auto store = Tools::Serialization::PrefsSerializerFactory(std::make_shared<JsonDotNetConverter>()).Make();
    const MissionData mission{"Level 4", 50};
    store->Save("mission", mission);
    EXPECT_EQ(store->Load<MissionData>("mission"), mission);
    // Asking for the wrong type gives an empty result and does not throw.
    EXPECT_FALSE(store->Load<int>("mission"));
    store->Delete("mission");
    EXPECT_FALSE(store->Load<MissionData>("mission"));

    // Versions set aside: each other one under a name of its own, the same one met again once.
    const MissionData other{"Level 5", 10};
    // Gives back the name under which the version is stored, which Load takes like any other name,
    // as the last lines show.
    const auto first = store->SaveAside("mission", "cloud", mission);
    EXPECT_EQ(store->SaveAside("mission", "cloud", mission), first);
    const auto second = store->SaveAside("mission", "cloud", other);
    EXPECT_NE(second, first);
    EXPECT_EQ(store->SaveAside("mission", "cloud", other), second);
    EXPECT_EQ(store->Load<MissionData>(*first), mission);
    EXPECT_EQ(store->Load<MissionData>(*second), other);
}

}  // namespace
}  // namespace Korvane
