/*
 * Checks the life of printer contexts through the library's public calls: creation with its error
 * codes, the refusal of handles that are not live, and the files removed on deletion. The tests
 * place a database with one printer in the fixture's folder, create contexts for an address and a
 * model, and look at the result codes, the handle variables and the folder afterwards. A handle
 * variable is overwritten with INVALID_CONTEXT when its context is deleted.
 */
#include "end_to_end/library_fixture.h"
#include "support/printer_builder.h"

namespace quorel::test {
namespace {

class Contexts : public LibraryFixture {
protected:
    // Called by each test rather than during set-up, because the first one needs a stage without a
    // database.
    void writeDatabase() { folder.write("quorel.xml", PrinterBuilder("A").alias("Alias").document()); }
};

TEST_F(Contexts, ARefusedCreationLeavesNoContext)
{
    int untouched = 0;
    // A recognisable value that is never a real context. Bad arguments must leave it alone, while
    // the later failures replace it with INVALID_CONTEXT.
    auto context = reinterpret_cast<ContextHandle>(&untouched);
    for (const auto& [address, model] :
         {std::pair<const char*, const char*>{nullptr, "A"}, {"1", nullptr}, {"", "A"}, {"1", ""}}) {
        // No database exists yet, so this code also shows that arguments are checked before the
        // database is loaded.
        EXPECT_EQ(CreateContext(address, model, &context), TAVRIN_E_INVALID_ARGUMENT);
        EXPECT_EQ(context, reinterpret_cast<ContextHandle>(&untouched));
    }
    EXPECT_EQ(CreateContext("1", "A", nullptr), TAVRIN_E_INVALID_ARGUMENT);

    EXPECT_EQ(CreateContext("1", "A", &context), TAVRIN_E_DATABASE);
    EXPECT_EQ(context, INVALID_CONTEXT);

    writeDatabase();
    // Clears the INVALID_CONTEXT left by the previous call, so that the value below must come from
    // this one.
    context = nullptr;
    EXPECT_EQ(CreateContext("1", "B", &context), TAVRIN_E_PRINTER_MODEL);
    EXPECT_EQ(context, INVALID_CONTEXT);
    // The alias is written "Alias" in the database, so the lookup ignores case. The earlier
    // failure for want of a database does not stand in the way.
    EXPECT_EQ(CreateContext("1", "ALIAS", &context), TAVRIN_OK);
}

TEST_F(Contexts, AHandleThatIsNotLiveIsRefusedEverywhere)
{
    writeDatabase();
    ContextHandle context = newContext("1", "A");
    // Deletion overwrites the variable, so the old value has to be kept aside to be tried again.
    const ContextHandle deleted = context;
    ASSERT_EQ(DeleteContext(&context), TAVRIN_OK);
    EXPECT_EQ(context, INVALID_CONTEXT);

    for (ContextHandle handle : {INVALID_CONTEXT, deleted, reinterpret_cast<ContextHandle>(0x1000)}) {
        _TPrinterInfo info{};
        uint32_t size = 0;
        auto job = reinterpret_cast<JobHandle>(&size);
        // Braced initialisers are evaluated in order. DeleteContext gets the address of the handle
        // and may change it, so it comes after the calls that read it.
        const ApiResultCode results[] = {
            QueryPrinterInfo_Context("A", &info, nullptr, handle),
            QueryPrinterInfoXML_Context("A", nullptr, &size, nullptr, handle),
            JobStart_Context(&job, "<Job/>", handle),
            ReconfigureMediaSettingsByFile_Context("A", "file", handle),
            ReconfigureMediaSettingsByBuffer_Context("A", "<M/>", 4, handle),
            ReconfigureContoneAndHalftoneMediaSettingsByFile_Context("A", "file", TAVRIN_RECONFIGURE_ALL, handle),
            ReconfigureContoneAndHalftoneMediaSettingsByBuffer_Context("A", "<M/>", 4, TAVRIN_RECONFIGURE_ALL, handle),
            DeleteContext(&handle),
        };
        EXPECT_THAT(results, testing::Each(TAVRIN_E_INVALID_ARGUMENT));
        // The variable started out non-null, so JobStart_Context must have cleared it.
        EXPECT_EQ(job, nullptr);
    }

    ContextHandle shared = nullptr;
    // A null handle is not an error here, unlike a null pointer to the handle, which is refused
    // below.
    EXPECT_EQ(DeleteContext(&shared), TAVRIN_OK);
    EXPECT_EQ(shared, nullptr);
    EXPECT_EQ(DeleteContext(nullptr), TAVRIN_E_INVALID_ARGUMENT);
}

TEST_F(Contexts, DeletionRemovesTheContextsOwnActiveFileAndOnlyThenItsBackup)
{
    writeDatabase();
    std::string address = "1";
    ContextHandle first = newContext(address.c_str(), "A");
    // Alters the very buffer that the first context was created from. The context must hold its
    // own copy of the address, or deleting it would look for the files of address 2.
    address[0] = '2';
    ContextHandle second = newContext(address.c_str(), "A");
    // Only the first two belong to a deletion. The xml file has another extension, the backup for
    // address 2 has no active file beside it and so stays, and the last name carries neither model
    // nor address.
    for (const char* name : {"A_1_quorel_active.dat", "A_1_quorel_active_backup.dat", "A_1_quorel_active.xml",
                             "A_2_quorel_active_backup.dat", "quorel_active.dat"}) {
        folder.write(name, "x");
    }

    EXPECT_EQ(DeleteContext(&first), TAVRIN_OK);
    // The second context must go on working after the first is gone.
    EXPECT_STREQ(printerInfo("A", nullptr, second).family, "Test");
    EXPECT_EQ(DeleteContext(&second), TAVRIN_OK);

    EXPECT_FALSE(folder.has("A_1_quorel_active.dat") || folder.has("A_1_quorel_active_backup.dat"));
    EXPECT_TRUE(folder.has("A_1_quorel_active.xml") && folder.has("A_2_quorel_active_backup.dat") &&
                folder.has("quorel_active.dat"));
}

} // namespace
} // namespace quorel::test
