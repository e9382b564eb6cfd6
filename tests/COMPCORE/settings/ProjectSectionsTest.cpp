// The sections of a project file, read and written back: "COMM" with the communication record
// handed whole to the target link, "Targetless Compile" through the board-parameter string, the
// compiler and debugger sections, the file locations, and the compiler half of the hand-over.
#include "ProjectFixture.h"

#include <filesystem>
#include <fstream>

#include "core/CC_ER.h"
#include "driver/CC_GO.h"
#include "core/guiInterface.h"
#include "debugger/TCSerialPorts.h"
#include "ShownText.h"

namespace fs = std::filesystem;

namespace {

// Adds nothing to ProjectFixture; the tests below use its helpers: write and crlf build a project
// file, load or load_text read it into the project, key reads one key back from a file on disk,
// boxes lists the message boxes the load raised, and target is the headless target link whose
// record the project fills.
class ProjectSections : public ProjectFixture {};

// A record whose every field differs from the defaults, so a load must set each.
TCOptionsType scrambled_record()
{
    TCOptionsType r;
    // Each chained assignment runs right to left and sets every field in its group to 77, a value
    // that matches none of the defaults checked below (port 1, pilot address 0x4000).
    r.serial_response_timeout = r.tcp_response_timeout = r.serial_poll_period = 77;
    r.tcp_poll_period = r.serial_retry_count = r.tcp_retry_count = r.com_port = 77;
    r.baud_rate = r.stop_bits = r.max_download_baud = r.disable_baud_negotiation = 77;
    r.pilot_bios_address = r.flash_erase_timeout = r.link_kind = r.verify_dsr = 77;
    (void)set_comm_text(r.network_address, "9.9.9.9");
    r.control_port = 77;
    (void)set_comm_text(r.controller_name, "old");
    return r;
}

}  // namespace

// ---- "COMM" -------------------------------------------------------------------------------------

TEST_F(ProjectSections, NoCommSectionGivesTheDefaultsSentWhole)
{
    // Both the global COMM defaults and the target's record are scrambled, so a value left over in
    // either one would show up in the record the load produces.
    gProjectCommDefaults = scrambled_record();
    target.settings = scrambled_record();
    // dtr_control is not set by scrambled_record; setting it here lets the whole-record comparison
    // below show that the load replaces every field, not just the keyed ones.
    target.settings.dtr_control = 5;
    // The file holds only an unrelated section, so every COMM key is missing and each value must
    // come from the defaults.
    load_text("[Other]\nx=1\n");
    EXPECT_TRUE(target.settings == TCOptionsType{}) << "the whole record, line controls included";
    EXPECT_EQ(target.settings.com_port, 1u);
    EXPECT_EQ(target.settings.pilot_bios_address, 0x4000u);
    // With no COMM section the three loader rates are 2400, 57600 and 115200, and the last one
    // agrees with the bios baud text "115200" in the preferences below.
    EXPECT_EQ(target.loader_rates, (std::array<uint32_t, 3>{2400, 57600, 115200}));
    EXPECT_EQ(target.usb_serial, 0);
    EXPECT_EQ(target.usb_serial_delay, 2000u);
    // The preferences hold the same settings as text, so each number is checked in the form it is
    // written.
    const TIdePreferences &p = IdePreferences();
    EXPECT_EQ(p.serial_port, "COM1");
    EXPECT_EQ(p.bios_baud_rate, "115200");
    EXPECT_EQ(p.stop_bits, "2");
    EXPECT_EQ(p.serial_timeout, "200");
    EXPECT_EQ(p.network_timeout, "8000");
    EXPECT_EQ(p.serial_poll_interval, "3000");
    EXPECT_EQ(p.network_poll_interval, "30000");
    EXPECT_EQ(p.serial_retries, "10");
    EXPECT_EQ(p.network_retries, "0");
    EXPECT_EQ(p.max_baud_rate, "460800");
    EXPECT_EQ(p.tcp_port, "0");
    EXPECT_FALSE(p.use_tcpip);
    EXPECT_TRUE(p.verify_dsr);
    EXPECT_EQ(p.comm_text_1, "0");
    EXPECT_EQ(p.serial_port_list, "COM1,COM2,COM3,COM4,COM5,COM6,COM7,COM8");
}

TEST_F(ProjectSections, CommValuesReachTheTargetLinkAndTheSettings)
{
    // "Use USB to Serial Converter=5" is read below as usb_serial 1, the same reading the
    // SaidValue cases give a switch other than 0 or 1.
    load_text("[COMM]\nport=3\nbios baud=57600\ncoldload baud=9600\nuse TCP=1\nTCP Port=4244\n"
              "Net Address=10.0.0.2\nTCP Name=bench board\nUse USB to Serial Converter=5\n"
              "USB to Serial Delay=300\nport list=COM3,COM9\nVerify DSR=0\n");
    EXPECT_EQ(target.settings.com_port, 3u);
    EXPECT_EQ(target.settings.baud_rate, 57600u);
    EXPECT_EQ(target.settings.control_port, 4244);
    EXPECT_EQ(comm_text(target.settings.network_address), "10.0.0.2");
    EXPECT_EQ(comm_text(target.settings.controller_name), "bench board");
    // Trace: coldload baud 9600 is the first rate, the middle one stays 57600 as in the defaults,
    // and bios baud 57600 fills the third.
    EXPECT_EQ(target.loader_rates, (std::array<uint32_t, 3>{9600, 57600, 57600}))
        << "\"bios baud\" is also the third loader rate";
    EXPECT_EQ(target.usb_serial, 1);
    EXPECT_EQ(target.usb_serial_delay, 300u);
    const TIdePreferences &p = IdePreferences();
    EXPECT_EQ(p.serial_port, "COM3");
    EXPECT_TRUE(p.use_tcpip);
    EXPECT_FALSE(p.verify_dsr);
    EXPECT_EQ(p.network_address, "10.0.0.2");
    EXPECT_EQ(p.tcp_name, "bench board");
    EXPECT_EQ(p.tcp_port, "4244");
    EXPECT_EQ(p.serial_port_list, "COM3,COM9");
}

namespace {

// One COMM key in a table row: the text placed in the file, the record field it lands in, the
// number the load must give, and the text WriteComm must put back.
struct CommKeyCase {
    const char *name;
    const char *key;
    const char *text;
    // A pointer to a uint32_t member of TCOptionsType, so one test body can read any of these
    // fields through `.*`.
    uint32_t TCOptionsType::*field;
    uint32_t read;
    const char *written;
};

// Worked rows: stop bits "1" is stored as code 0 and written back as "0"; "0x8000" reads 32768;
// decimal "16384" reads 16384 and is written back in hex as "0x4000" (16384 = 0x4000); "12abc"
// gives the default 200 while the file keeps "12abc".
const CommKeyCase kCommKeys[] = {
    {"one_stop_bit_is_code_0", "stop bits", "1", &TCOptionsType::stop_bits, 0, "0"},
    {"two_stop_bits", "stop bits", "2", &TCOptionsType::stop_bits, 2, "2"},
    {"pilot_address_in_hex", "Pilot Bios Physical Address", "0x8000",
     &TCOptionsType::pilot_bios_address, 32768, "0x8000"},
    {"pilot_address_in_decimal", "Pilot Bios Physical Address", "16384",
     &TCOptionsType::pilot_bios_address, 16384, "0x4000"},
    {"port", "port", "3", &TCOptionsType::com_port, 3, "3"},
    // Said at the load (see SaidValue), and kept in the file while the setting is unchanged.
    {"not_a_number_is_the_default", "Serial Response Timeout", "12abc",
     &TCOptionsType::serial_response_timeout, 200, "12abc"},
    {"erase_time_out", "Flash erase timeout", "20000", &TCOptionsType::flash_erase_timeout, 20000,
     "20000"},
};

// Joins the project fixture with gtest's parameter interface, so each row of kCommKeys runs as its
// own test.
class CommKey : public ProjectFixture, public ::testing::WithParamInterface<CommKeyCase> {};

}  // namespace

TEST_P(CommKey, ReadsAndWritesBack)
{
    const CommKeyCase &c = GetParam();
    // A COMM section with the one key of the row, written with the line ends that crlf gives.
    const std::string path = write("p.kxp", crlf("[COMM]\n" + std::string(c.key) + "=" + c.text +
                                                 "\n"));
    load(path);
    // The load must put the value both in the global COMM defaults and in the target's record.
    EXPECT_EQ(gProjectCommDefaults.*c.field, c.read);
    EXPECT_EQ(target.settings.*c.field, c.read);
    // WriteComm reports success, and the key is then read back from the same file on disk.
    EXPECT_TRUE(gProject->WriteComm());
    EXPECT_EQ(key(path, "COMM", c.key), c.written);
}

// The fourth argument names each instance after its row, so a failure shows the case name; the
// names hold only letters, digits and underscores, as gtest needs.
INSTANTIATE_TEST_SUITE_P(All, CommKey, ::testing::ValuesIn(kCommKeys),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(ProjectSections, WriteCommWritesWhatTheTargetLinkHolds)
{
    // The file is loaded with port 1, then the target's record is changed in memory, so the
    // written keys can only have come from what the target holds after the load.
    const std::string path = write("p.kxp", crlf("[COMM]\nport=1\n"));
    load(path);
    target.settings.com_port = 4;
    (void)set_comm_text(target.settings.controller_name, "new name");
    target.loader_rates = {1200, 2400, 4800};
    target.usb_serial = 1;
    target.usb_serial_delay = 150;
    EXPECT_TRUE(gProject->WriteComm());
    EXPECT_EQ(key(path, "COMM", "port"), "4");
    EXPECT_EQ(key(path, "COMM", "TCP Name"), "new name");
    // coldload baud comes from the first loader rate and bios baud from the third; the middle rate
    // 2400 is not checked against any key.
    EXPECT_EQ(key(path, "COMM", "coldload baud"), "1200");
    EXPECT_EQ(key(path, "COMM", "bios baud"), "4800");
    EXPECT_EQ(key(path, "COMM", "Use USB to Serial Converter"), "1");
    EXPECT_EQ(key(path, "COMM", "USB to Serial Delay"), "150");
}

namespace {

// text is a std::string rather than a pointer because one row builds a 256-character name at run
// time.
struct RefusedCommCase {
    const char *name;
    const char *key;
    std::string text;
    const char *reason;
};

// The limits in the rows: a port from 0 to 65535, an address of at most 15 characters
// ("192.168.100.1000" has 16), and a name of at most 255.
const RefusedCommCase kRefusedComm[] = {
    {"port_beyond_16_bits", "TCP Port", "70000", "a TCP port lies between 0 and 65535."},
    {"negative_port", "TCP Port", "-1", "a TCP port lies between 0 and 65535."},
    {"address_of_16_characters", "Net Address", "192.168.100.1000",
     "a network address has at most 15 characters."},
    {"name_of_256_characters", "TCP Name", std::string(256, 'n'),
     "a controller name has at most 255 characters."},
};

class RefusedComm : public ProjectFixture,
                    public ::testing::WithParamInterface<RefusedCommCase> {};

}  // namespace

// Never cut or wrapped: the default is used, the user is told, and the file keeps the text
// until the setting is changed.
TEST_P(RefusedComm, IsReportedAndKeptInTheFile)
{
    const RefusedCommCase &c = GetParam();
    std::string lines;
    // All three keys are written, with "1" for the two not under test, so the file holds exactly
    // one refused value and exactly one box is expected.
    for (const char *k : {"TCP Port", "Net Address", "TCP Name"})
        lines += std::string(k) + "=" + (k == std::string(c.key) ? c.text : "1") + "\n";
    const std::string path = write("p.kxp", crlf("[COMM]\n" + lines));
    load(path);
    // The value in use after a refusal: 0 for the port, an empty text for the address and the
    // name, never a shortened copy of the file's text.
    const std::string used = std::string(c.key) == "TCP Port" ? "0" : "";
    // ASSERT rather than EXPECT, because boxes()[0] below would be out of range if no box were
    // raised.
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_EQ(boxes()[0].caption, "Warning");
    // The expected text runs the file's text through shown_value, the same form the box uses to
    // show a value.
    EXPECT_EQ(boxes()[0].text, "The project file " + path + " holds \"" + shown_value(c.text) +
                                   "\" for \"" +
                                   c.key + "\" in section \"COMM\", which cannot be used: " +
                                   c.reason + "\nThe project uses \"" + used +
                                   "\" instead; the file keeps its text until the setting is "
                                   "changed.");
    const TCOptionsType &r = target.settings;
    // Reads back the field of the refused key in the form of its key: the port as decimal text,
    // the address and the name through comm_text.
    const std::string now = std::string(c.key) == "TCP Port" ? std::to_string(r.control_port)
                            : std::string(c.key) == "Net Address" ? comm_text(r.network_address)
                                                                  : comm_text(r.controller_name);
    EXPECT_EQ(now, used);

    // A save to the same file keeps the refused text and raises no second box; the count stays at
    // 1.
    gProject->Save();
    EXPECT_EQ(key(path, "COMM", c.key), c.text) << "kept while unchanged";
    EXPECT_EQ(boxes().size(), 1u);
    // SaveAs to another file writes the value in use there and leaves the first file's text as it
    // was.
    const std::string copy = (dir / "copy.kxp").string();
    gProject->SaveAs(copy);
    EXPECT_EQ(key(copy, "COMM", c.key), used) << "another file gets the value in use";
    EXPECT_EQ(key(path, "COMM", c.key), c.text);
    // The project object is replaced, and the three settings then change in the target's record;
    // the save that follows must write them over the refused text.
    gProject = std::make_unique<TKXProject>(path);
    ASSERT_TRUE(gProject->CheckWritable());
    target.settings.control_port = 80;
    (void)set_comm_text(target.settings.network_address, "10.1.1.1");
    (void)set_comm_text(target.settings.controller_name, "renamed");
    gProject->Save();
    EXPECT_NE(key(path, "COMM", c.key), c.text) << "a changed setting is written";
}

INSTANTIATE_TEST_SUITE_P(All, RefusedComm, ::testing::ValuesIn(kRefusedComm),
                         [](const auto &i) { return std::string(i.param.name); });

// A stored device name too long for the link: refused, and no other port takes its place (COM1
// would open the machine's first port): the link names none, so a load opens nothing. The box
// shows the name shortened in its middle, the reason after it whole; the file keeps its port.
TEST_F(ProjectSections, AnOverLongPortDeviceLeavesNoPort)
{
    // 18 + 300 + 4 = 322 characters, beyond the 255 a device path may have.
    const std::string device = "/dev/serial/by-id/" + std::string(300, 'p') + "-end";
    const std::string path = write("p.kxp", crlf("[COMM]\nport=1\nport device=" + device + "\n"));
    load(path);
    // Port 0 and an empty device: the link names no port at all, so nothing falls back to a
    // numbered one.
    EXPECT_EQ(target.settings.com_port, 0u);
    EXPECT_EQ(comm_text(target.settings.serial_device), "");
    EXPECT_EQ(SerialDevicePath(target.settings), "") << "no device to open";
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    const std::string &text = boxes()[0].text;
    // The whole device text is absent while its start and its end are both found, so the box
    // shortens it in the middle.
    EXPECT_EQ(text.find(device), std::string::npos) << "shown whole: " << text;
    EXPECT_NE(text.find("\"/dev/serial/by-id/ppp"), std::string::npos) << text;
    EXPECT_NE(text.find("ppp-end\" for \"port device\""), std::string::npos) << text;
    EXPECT_NE(text.find("a serial port's device path has at most 255 characters."),
              std::string::npos)
        << text;
    // Bounds the box to at most 400 characters beyond the path it quotes.
    EXPECT_LT(text.size(), path.size() + 400) << text;

    gProject->Save();
    // The save leaves the refused device text and the port number in the file while the setting is
    // unchanged.
    EXPECT_EQ(key(path, "COMM", "port device"), device) << "kept while unchanged";
    EXPECT_EQ(key(path, "COMM", "port"), "1") << "the user's port number stays in the file";
}

TEST_F(ProjectSections, TextsThatJustFitAreTaken)
{
    // Each value sits at its limit: a 255-character name, a 15-character address, and port 65535.
    const std::string name(255, 'n');
    load_text("[COMM]\nNet Address=192.168.100.100\nTCP Name=" + name + "\nTCP Port=65535\n");
    EXPECT_EQ(comm_text(target.settings.network_address), "192.168.100.100");
    EXPECT_EQ(comm_text(target.settings.controller_name), name);
    EXPECT_EQ(target.settings.control_port, 65535);
    // An empty box_texts means the load raised no box.
    EXPECT_EQ(box_texts(), "");
}

// A number of the COMM section or a switch of the files section that the IDE never writes
// there: said once in the load's box, by its key and its text, with the value used. A number
// outside its range is used at the nearest end and the file keeps its text until the setting
// changes; a switch other than 0 or 1 reads as on, and stop bits other than 0 or 2 as one stop
// bit, as they always have, and a save writes the value read.
namespace {

// One said value: the section and key, the text placed in the file, a getter for where the value
// lands, the number it must read, and the text the box names as used.
struct SaidValueCase {
    const char *name;
    const char *section;
    const char *key;
    const char *text;
    // A function pointer rather than a member pointer, because some values live outside the
    // record: the USB fields, the loader rates and the files switches in the preferences.
    uint32_t (*seen)(const HeadlessTargetOperations &);
    uint32_t read;
    const char *used;
    bool kept;  // the file keeps the text at a save; else the save writes `used`
};

// One getter for each value the rows check; each returns the value as uint32_t, so one comparison
// covers them all.
uint32_t serial_time_out(const HeadlessTargetOperations &t) { return t.settings.serial_response_timeout; }
uint32_t network_poll(const HeadlessTargetOperations &t) { return t.settings.tcp_poll_period; }
uint32_t serial_retries(const HeadlessTargetOperations &t) { return t.settings.serial_retry_count; }
uint32_t network_retries(const HeadlessTargetOperations &t) { return t.settings.tcp_retry_count; }
uint32_t erase_time_out(const HeadlessTargetOperations &t) { return t.settings.flash_erase_timeout; }
uint32_t usb_delay(const HeadlessTargetOperations &t) { return t.usb_serial_delay; }
uint32_t usb_switch(const HeadlessTargetOperations &t) { return t.usb_serial; }
uint32_t com_port(const HeadlessTargetOperations &t) { return t.settings.com_port; }
uint32_t debug_baud(const HeadlessTargetOperations &t) { return t.settings.baud_rate; }
uint32_t cold_loader_baud(const HeadlessTargetOperations &t) { return t.loader_rates[0]; }
uint32_t pilot_address(const HeadlessTargetOperations &t) { return t.settings.pilot_bios_address; }
uint32_t verify_dsr(const HeadlessTargetOperations &t) { return t.settings.verify_dsr; }
uint32_t link_kind(const HeadlessTargetOperations &t) { return t.settings.link_kind; }
uint32_t no_negotiation(const HeadlessTargetOperations &t) { return t.settings.disable_baud_negotiation; }
uint32_t stop_bits(const HeadlessTargetOperations &t) { return t.settings.stop_bits; }
// The files switches are read from the IDE preferences, not from the target, so the target
// argument is left unnamed.
uint32_t use_lib_file(const HeadlessTargetOperations &) { return IdePreferences().use_lib_file; }
uint32_t use_bios_file(const HeadlessTargetOperations &) { return IdePreferences().use_bios_file; }

// Worked rows: 600001 is used as 600000, 101 retries as 100, 60001 ms of USB delay as 60000, port
// 1000000 as 999999, and -1 or -0x80000000 as 0, each with the file keeping its text; the switch
// texts 5, 2 and -1 read as 1 and the save writes "1"; the switch texts "x" and "yes" read as 0
// and the file keeps them; stop bits "1" reads as 0 and the save writes "0".
const SaidValueCase kSaidValues[] = {
    {"time_out_past_ten_minutes", "COMM", "Serial Response Timeout", "600001", serial_time_out,
     600000, "600000", true},
    {"time_out_letters", "COMM", "Serial Response Timeout", "12abc", serial_time_out, 200, "200",
     true},
    {"negative_poll_interval", "COMM", "Ethernet Poll Interval", "-1", network_poll, 0, "0", true},
    {"retries_past_a_hundred", "COMM", "Serial Retry Count", "101", serial_retries, 100, "100",
     true},
    {"negative_retries", "COMM", "Ethernet Retry Count", "-0x80000000", network_retries, 0, "0",
     true},
    {"negative_erase_time_out", "COMM", "Flash erase timeout", "-5", erase_time_out, 0, "0", true},
    {"usb_delay_past_a_minute", "COMM", "USB to Serial Delay", "60001", usb_delay, 60000, "60000",
     true},
    {"negative_port", "COMM", "port", "-1", com_port, 0, "0", true},
    {"port_of_seven_digits", "COMM", "port", "1000000", com_port, 999999, "999999", true},
    {"negative_baud", "COMM", "bios baud", "-9600", debug_baud, 0, "0", true},
    {"negative_loader_baud", "COMM", "coldload baud", "-2400", cold_loader_baud, 0, "0", true},
    {"negative_pilot_address", "COMM", "Pilot Bios Physical Address", "-1", pilot_address, 0,
     "0x0", true},
    {"dsr_switch_five", "COMM", "Verify DSR", "5", verify_dsr, 1, "1", false},
    {"tcp_switch_two", "COMM", "use TCP", "2", link_kind, 1, "1", false},
    {"negotiation_switch_letters", "COMM", "Disable Baud Negotiation", "x", no_negotiation, 0, "0",
     true},
    {"usb_switch_minus_one", "COMM", "Use USB to Serial Converter", "-1", usb_switch, 1, "1",
     false},
    {"one_and_a_half_stop_bits", "COMM", "stop bits", "1", stop_bits, 0, "0", false},
    {"lib_file_switch_two", "Korvex Files", "Use Lib File", "2", use_lib_file, 1, "1", false},
    {"bios_file_switch_letters", "Korvex Files", "Use BIOS File", "yes", use_bios_file, 0, "0",
     true},
};

class SaidValue : public ProjectFixture, public ::testing::WithParamInterface<SaidValueCase> {};

}  // namespace

TEST_P(SaidValue, IsSaidOnceWithTheValueUsed)
{
    const SaidValueCase &c = GetParam();
    const std::string path = write("p.kxp", crlf("[" + std::string(c.section) + "]\n" + c.key +
                                                 "=" + c.text + "\n"));
    load(path);
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    const std::string &text = boxes()[0].text;
    // The box names the value as holds "text" for "key" in section "section", and this phrase must
    // appear exactly once.
    const std::string said = std::string("holds \"") + c.text + "\" for \"" + c.key +
                             "\" in section \"" + c.section + "\"";
    const std::size_t at = text.find(said);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(text.find(said, at + 1), std::string::npos) << "once: " << text;
    EXPECT_NE(text.find(std::string("uses \"") + c.used + "\" instead"), std::string::npos)
        << text;
    // The box text may hold no blank line.
    EXPECT_EQ(text.find("\n\n"), std::string::npos) << "one line: " << text;
    EXPECT_EQ(c.seen(target), c.read);
    gProject->Save();
    // kept selects what the save leaves in the file: the file's own text, or the value that was
    // used.
    EXPECT_EQ(key(path, c.section, c.key), c.kept ? c.text : c.used);
}

INSTANTIATE_TEST_SUITE_P(All, SaidValue, ::testing::ValuesIn(kSaidValues),
                         [](const auto &i) { return std::string(i.param.name); });

// The edges of each range, and numbers written otherwise than the IDE writes them: taken as
// they stand, without a word.
TEST_F(ProjectSections, CommValuesAtTheirEdgesAreTakenWithoutAWord)
{
    // The limits of each range, and numbers in forms the IDE does not write: "0x1", "00", "+0",
    // and a value with spaces around it. Each is taken as it stands and no box is raised.
    load_text("[COMM]\nport=999999\nbios baud=4294967295\ncoldload baud=0\nstop bits=0\n"
              "use TCP=0x1\nSerial Response Timeout=600000\nEthernet Response Timeout=0\n"
              "Serial Retry Count=100\nEthernet Retry Count=0\nSerial Poll Interval= 600000 \n"
              "Flash erase timeout=+0\nUSB to Serial Delay=60000\nVerify DSR=00\n"
              "Disable Baud Negotiation=1\nUse USB to Serial Converter=1\n"
              "Pilot Bios Physical Address=0xFFFFFFFF\nMax Negotiated Baud=0\n"
              "[Korvex Files]\nUse Lib File=0\nUse BIOS File=1\n");
    EXPECT_EQ(box_texts(), "");
    const TCOptionsType &r = target.settings;
    EXPECT_EQ(r.com_port, 999999u);
    EXPECT_EQ(r.baud_rate, 4294967295u);
    EXPECT_EQ(target.loader_rates[0], 0u);
    EXPECT_EQ(r.stop_bits, 0u);
    // "use TCP=0x1" reads as 1, so hex is accepted for a switch too.
    EXPECT_EQ(r.link_kind, 1u);
    EXPECT_EQ(r.serial_response_timeout, 600000u);
    EXPECT_EQ(r.serial_retry_count, 100u);
    EXPECT_EQ(r.serial_poll_period, 600000u);
    EXPECT_EQ(target.usb_serial_delay, 60000u);
    EXPECT_EQ(r.verify_dsr, 0u);
    EXPECT_EQ(r.disable_baud_negotiation, 1u);
    EXPECT_EQ(target.usb_serial, 1);
    EXPECT_EQ(r.pilot_bios_address, 0xFFFFFFFFu);
    EXPECT_TRUE(IdePreferences().use_bios_file);
}

// ---- "Targetless Compile" -----------------------------------------------------------------------

TEST_F(ProjectSections, NoTargetlessSectionGivesTheDefaultBoard)
{
    // The six fields in aggregate order are boardType, cpuId, crystalSpeed, ramSize, flashSize and
    // description; each is given a value that differs from the default board's.
    gBoardParameters = {1, 2, 3, 4, 5, "x"};
    // The file has a COMM section but no Targetless Compile section, so every board field must
    // come from the default board.
    load_text("[COMM]\n");
    EXPECT_EQ(gBoardParameters.boardType, 257u);
    EXPECT_EQ(gBoardParameters.cpuId, 0);
    // 29491200 Hz is 29.4912 MHz, the crystal text the Targetless rows write back for the default
    // board.
    EXPECT_EQ(gBoardParameters.crystalSpeed, 29491200u);
    EXPECT_EQ(gBoardParameters.ramSize, 128);
    EXPECT_EQ(gBoardParameters.flashSize, 256);
    EXPECT_EQ(gBoardParameters.description, kDefaultBoardDescription);
}

namespace {

// One Targetless Compile section: its lines, the board record the load must give, and the six keys
// as WriteTargetless writes them.
struct TargetlessCase {
    const char *name;
    const char *keys;  // lines of the section
    BoardParameters read;
    const char *written;  // the section's keys after WriteTargetless, one per line
};

// Worked rows: "Board ID=0x0a10" reads 2576 and is written back as "0x0a10" in four hex digits
// (257 is written as "0x0101"); CPU 3000 revision 1 gives cpuId 0x101; 22.1184 MHz gives 22118400
// Hz; 7.37280049 MHz is 7372800.49 Hz, which rounds to 7372800 and is written as "7.3728".
const TargetlessCase kTargetless[] = {
    {"hex_board_id", "Board ID=0x0a10\n", {2576, 0, 29491200, 128, 256, kDefaultBoardDescription},
     "Board ID=0x0a10\nCPU ID=2000\nCPU Revision=0\nCrystal Speed MHz=29.4912\n"
     "RAM Size KBytes=128\nFlash Size KBytes=256\n"},
    {"v3000_revision_1", "CPU ID=3000\nCPU Revision=1\n",
     {257, 0x101, 29491200, 128, 256, kDefaultBoardDescription},
     "Board ID=0x0101\nCPU ID=3000\nCPU Revision=1\nCrystal Speed MHz=29.4912\n"
     "RAM Size KBytes=128\nFlash Size KBytes=256\n"},
    {"crystal_22_1184", "Crystal Speed MHz=22.1184\nRAM Size KBytes=512\nDescription=mine\n",
     {257, 0, 22118400, 512, 256, "mine"},
     "Board ID=0x0101\nCPU ID=2000\nCPU Revision=0\nCrystal Speed MHz=22.1184\n"
     "RAM Size KBytes=512\nFlash Size KBytes=256\n"},
    {"crystal_rounds_to_hz", "Crystal Speed MHz=  7.37280049\n",
     {257, 0, 7372800, 128, 256, kDefaultBoardDescription},
     "Board ID=0x0101\nCPU ID=2000\nCPU Revision=0\nCrystal Speed MHz=7.3728\n"
     "RAM Size KBytes=128\nFlash Size KBytes=256\n"},
};

class Targetless : public ProjectFixture, public ::testing::WithParamInterface<TargetlessCase> {};

}  // namespace

TEST_P(Targetless, ReadsAndWritesBack)
{
    const TargetlessCase &c = GetParam();
    const std::string path = write("p.kxp", crlf("[Targetless Compile]\n" + std::string(c.keys)));
    load(path);
    EXPECT_EQ(gBoardParameters.boardType, c.read.boardType);
    EXPECT_EQ(gBoardParameters.cpuId, c.read.cpuId);
    EXPECT_EQ(gBoardParameters.crystalSpeed, c.read.crystalSpeed);
    EXPECT_EQ(gBoardParameters.ramSize, c.read.ramSize);
    EXPECT_EQ(gBoardParameters.flashSize, c.read.flashSize);
    EXPECT_EQ(gBoardParameters.description, c.read.description);
    // WriteTargetless runs on the loaded file, and its six keys are then joined into one text, so
    // a single comparison shows every key at once.
    gProject->WriteTargetless();
    std::string written;
    for (const char *k : {"Board ID", "CPU ID", "CPU Revision", "Crystal Speed MHz",
                          "RAM Size KBytes", "Flash Size KBytes"})
        written += std::string(k) + "=" + key(path, "Targetless Compile", k) + "\n";
    EXPECT_EQ(written, c.written);
    // None of these files raises a box.
    EXPECT_EQ(box_texts(), "");
}

INSTANTIATE_TEST_SUITE_P(All, Targetless, ::testing::ValuesIn(kTargetless),
                         [](const auto &i) { return std::string(i.param.name); });

namespace {

// A refused key with the text in the file, the value the box says is used, and the reason the box
// gives; the compiler rows further down share this shape.
struct BadBoardCase {
    const char *name;
    const char *key;
    const char *text;
    const char *used;
    const char *reason;
};

// 4294.967295 MHz is 4294967295 Hz, the largest value a 32-bit unsigned number holds; "4294.9673"
// is 4294967300 Hz, which lies beyond it.
constexpr const char *kBadCrystal = "a crystal frequency is a number of MHz from 0 to 4294.967295.";
constexpr const char *kBadNumber = "it is not a number the board record can hold.";

const BadBoardCase kBadBoards[] = {
    {"crystal_of_letters", "Crystal Speed MHz", "fast", "29.4912", kBadCrystal},
    {"crystal_beyond_32_bits_of_hz", "Crystal Speed MHz", "4294.9673", "29.4912", kBadCrystal},
    {"crystal_below_0", "Crystal Speed MHz", "-1", "29.4912", kBadCrystal},
    {"crystal_infinite", "Crystal Speed MHz", "inf", "29.4912", kBadCrystal},
    {"negative_board_id", "Board ID", "-5", "0x0101", kBadNumber},
    {"ram_beyond_32_bits", "RAM Size KBytes", "0xFFFFFFFF", "128", kBadNumber},
    // Text after the number: the board string would read it as the separator and blame the next
    // field, which once made the load retry without end.
    {"crystal_with_a_letter_after", "Crystal Speed MHz", "29.4912x", "29.4912", kBadCrystal},
    {"board_id_of_letters", "Board ID", "abc", "0x0101", kBadNumber},
    // Saved back as 9000: the record holds model numbers in steps of 1000.
    {"cpu_id_not_a_model_number", "CPU ID", "9999", "2000", kBadNumber},
    {"cpu_id_below_2000", "CPU ID", "1000", "2000", kBadNumber},
    {"cpu_revision_past_a_byte", "CPU Revision", "300", "0", kBadNumber},
    {"flash_of_letters", "Flash Size KBytes", "lots", "256", kBadNumber},
};

class BadBoard : public ProjectFixture, public ::testing::WithParamInterface<BadBoardCase> {};

}  // namespace

// A field that cannot be used takes the default board's value; the other fields keep the file's
// values (no board mixed from two projects), the user is told, the file keeps the text.
TEST_P(BadBoard, TakesTheDefaultForThatFieldAlone)
{
    const BadBoardCase &c = GetParam();
    // A board record that differs from both the file and the defaults, so a field taken from
    // neither one would show.
    gBoardParameters = {9, 9, 9, 9, 9, "old"};
    std::string lines;
    // Writes all six keys with good values and puts the row's bad text in place of its one key; k
    // is a std::string, so == compares the text with the row's key.
    for (const auto &[k, v] : {std::pair<std::string, const char *>{"Board ID", "0x2100"},
                               {"CPU ID", "3000"}, {"CPU Revision", "1"},
                               {"Crystal Speed MHz", "22.1184"}, {"RAM Size KBytes", "512"},
                               {"Flash Size KBytes", "1024"}})
        lines += k + "=" + (k == c.key ? c.text : v) + "\n";
    const std::string path = write("p.kxp", crlf("[Targetless Compile]\n" + lines));
    ::testing::internal::CaptureStdout();
    load(path);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "") << "each key is checked before the board string is made";
    // What the file's good values give: board 0x2100, cpuId 0x101 for CPU 3000 revision 1,
    // 22118400 Hz for 22.1184 MHz, 512 and 1024, and the default description, since the file has
    // no Description key.
    BoardParameters want{0x2100, 0x101, 22118400, 512, 1024, kDefaultBoardDescription};
    const std::string key_name = c.key;
    // Only the bad key's field falls back to the default board's value; the cpuId cases combine
    // the default half with the file's other half.
    if (key_name == "Crystal Speed MHz")
        want.crystalSpeed = 29491200;
    if (key_name == "Board ID")
        want.boardType = 257;
    if (key_name == "CPU ID")
        want.cpuId = 0x001;  // 2000 with the file's revision 1
    if (key_name == "CPU Revision")
        want.cpuId = 0x100;  // 3000 with revision 0
    if (key_name == "RAM Size KBytes")
        want.ramSize = 128;
    if (key_name == "Flash Size KBytes")
        want.flashSize = 256;
    // The record's fields are printed on a failure, because the comparison with == alone does not
    // show which field differs.
    EXPECT_TRUE(gBoardParameters == want)
        << gBoardParameters.boardType << " " << gBoardParameters.cpuId << " "
        << gBoardParameters.crystalSpeed << " " << gBoardParameters.ramSize << " "
        << gBoardParameters.flashSize;
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_EQ(boxes()[0].text, "The project file " + path + " holds \"" + shown_value(c.text) +
                                   "\" for \"" +
                                   c.key + "\" in section \"Targetless Compile\", which cannot be "
                                   "used: " + c.reason + "\nThe project uses \"" + c.used +
                                   "\" instead; the file keeps its text until the setting is "
                                   "changed.");
    gProject->Save();
    // The save leaves the refused text in the file.
    EXPECT_EQ(key(path, "Targetless Compile", c.key), c.text);
}

INSTANTIATE_TEST_SUITE_P(All, BadBoard, ::testing::ValuesIn(kBadBoards),
                         [](const auto &i) { return std::string(i.param.name); });

// Every key bad at once: the default board, and each key named once in the one box.
TEST_F(ProjectSections, EveryBoardKeyBadIsEachReportedOnceByItsOwnName)
{
    // Every board key bad in one file, with "1x" among them for a number followed by a letter.
    const std::string path = write(
        "p.kxp", crlf("[Targetless Compile]\nBoard ID=x\nCPU ID=y\nCPU Revision=z\n"
                      "Crystal Speed MHz=1x\nRAM Size KBytes=r\nFlash Size KBytes=f\n"));
    load(path);
    // All six fields fall back, and together they make exactly the default board.
    EXPECT_TRUE(gBoardParameters ==
                (BoardParameters{257, 0, 29491200, 128, 256, kDefaultBoardDescription}));
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    const std::string &text = boxes()[0].text;
    for (const char *k : {"Board ID", "CPU ID", "CPU Revision", "Crystal Speed MHz",
                          "RAM Size KBytes", "Flash Size KBytes"}) {
        // Each key is looked for by the phrase that names it in the box; it must be found, and
        // found only once.
        const std::string named = "\" for \"" + std::string(k) + "\" in section";
        const std::size_t first = text.find(named);
        EXPECT_NE(first, std::string::npos) << k << "\n" << text;
        EXPECT_EQ(text.find(named, first + 1), std::string::npos) << k << " twice\n" << text;
    }
}

namespace {

// One board string in the form board:cpu r rev:crystal:ram:flash, the field that the parse must
// name when it fails, and the record expected after it.
struct BoardStringCase {
    const char *name;
    const char *text;
    const char *bad;  // "" when the parse succeeds
    BoardParameters parsed;
};

// The record each parse starts from; a failing parse must leave it exactly like this.
const BoardParameters kBefore{1, 2, 3, 4, 5, "before"};

// Worked rows: "3000R2" gives cpuId 0x102 and "3000" alone gives 0x100, so the letter may be upper
// or lower case and the revision defaults to 0; a crystal of 1 gives 1000000 Hz and 1.5 gives
// 1500000 Hz; the separators '/', ' ', ',' and ';' are all accepted; the description stays
// "before" because the string holds none.
const BoardStringCase kBoardStrings[] = {
    {"defaults", "257:2000r0:29.4912:128:256", "", {257, 0, 29491200, 128, 256, "before"}},
    {"hex_board_type", "0x101:3000r1:22.1184:512:1024", "",
     {257, 0x101, 22118400, 512, 1024, "before"}},
    {"upper_revision_letter", "5:3000R2:1:2:3", "", {5, 0x102, 1000000, 2, 3, "before"}},
    {"no_revision", "5:3000:1:2:3", "", {5, 0x100, 1000000, 2, 3, "before"}},
    {"any_separator", "5/2000r1 1.5,2;3", "", {5, 1, 1500000, 2, 3, "before"}},
    {"board_without_digits", "x:2000r0:1:2:3", "boardType", kBefore},
    {"ends_before_the_cpu", "257", "cpuId", kBefore},
    {"crystal_of_letters", "257:2000r0:abc:128:256", "crystalSpeed", kBefore},
    {"empty_ram", "257:2000r0:29.4912::256", "ramSize", kBefore},
    {"ends_before_the_flash", "257:2000r0:29.4912:128", "flashSize", kBefore},
    {"cpu_number_beyond_32_bits", "257:99999999999r0:1:2:3", "cpuId", kBefore},
};

// No project fixture: the test calls ParseBoardParameters directly, without a project file.
class BoardString : public ::testing::TestWithParam<BoardStringCase> {};

}  // namespace

TEST_P(BoardString, ParsesIntoTheRecordOrLeavesIt)
{
    const BoardStringCase &c = GetParam();
    BoardParameters record = kBefore;
    std::string bad;
    ::testing::internal::CaptureStdout();
    // The third argument receives the name of the field that could not be parsed.
    const bool ok = ParseBoardParameters(c.text, record, &bad);
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The parse must succeed exactly when the row's bad name is empty.
    EXPECT_EQ(ok, *c.bad == '\0');
    EXPECT_EQ(bad, c.bad);
    // A failure prints one line to stdout that names the field.
    EXPECT_EQ(out, ok ? "" : "RTI PARAMETERS ERROR: " + std::string(c.bad) + "\n");
    EXPECT_TRUE(record == c.parsed) << record.boardType << " " << record.cpuId << " "
                                    << record.crystalSpeed << " " << record.ramSize << " "
                                    << record.flashSize;
}

INSTANTIATE_TEST_SUITE_P(All, BoardString, ::testing::ValuesIn(kBoardStrings),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- "Compiler Options" and the compiler half of the hand-over ----------------------------------

namespace {

// A maximum lies between 0 and 32767, so -1 and 40000 are both refused.
constexpr const char *kBadMaximum = "a maximum of messages shown is a number from 0 to 32767.";
constexpr const char *kBadLetter =
    "the warning level is \"A\" (all warnings), \"S\" (serious only) or \"N\" (none).";

// Values that a save would once have rewritten without a word (-1 as 0, ZZZ as N).
const BadBoardCase kBadCompilerValues[] = {
    {"max_errors_negative", "Max Errors Shown", "-1", "10", kBadMaximum},
    {"max_errors_past_16_bits", "Max Errors Shown", "40000", "10", kBadMaximum},
    {"max_warnings_of_letters", "Max Warnings Shown", "many", "10", kBadMaximum},
    {"warning_letter_unknown", "All Serious None", "ZZZ", "N", kBadLetter},
};

// Reuses the BadBoardCase shape: key, text, value used and reason.
class BadCompilerValue : public ProjectFixture,
                         public ::testing::WithParamInterface<BadBoardCase> {};

}  // namespace

// Each row puts one bad compiler key in the file and expects one box for it, with the file keeping
// the text after a save.
TEST_P(BadCompilerValue, IsReportedOnceAndTheFileKeepsItsText)
{
    const BadBoardCase &c = GetParam();
    const std::string path = write(
        "p.kxp", crlf("[Compiler Options]\n" + std::string(c.key) + "=" + c.text + "\n"));
    load(path);
    ASSERT_EQ(boxes().size(), 1u) << box_texts();
    EXPECT_EQ(boxes()[0].text, "The project file " + path + " holds \"" + shown_value(c.text) +
                                   "\" for \"" +
                                   c.key + "\" in section \"Compiler Options\", which cannot be "
                                   "used: " + c.reason + "\nThe project uses \"" + c.used +
                                   "\" instead; the file keeps its text until the setting is "
                                   "changed.");
    gProject->Save();
    EXPECT_EQ(key(path, "Compiler Options", c.key), c.text);
}

INSTANTIATE_TEST_SUITE_P(All, BadCompilerValue, ::testing::ValuesIn(kBadCompilerValues),
                         [](const auto &i) { return std::string(i.param.name); });

// "Max Warnings Shown=7" is held as two halves, 3 and 4, and WriteMaxErrors must give back 7 from
// them.
TEST_F(ProjectSections, WarningMaximumIsHeldInTwoHalves)
{
    const std::string path =
        write("p.kxp", crlf("[Compiler Options]\nMax Errors Shown=4\nMax Warnings Shown=7\n"));
    load(path);
    EXPECT_EQ(max_errors_shown(), 4);
    EXPECT_EQ(max_warnings_shown_halves(), (std::pair<int, int>{3, 4}));
    // The file is emptied before the write, so both keys below come from the values held in memory
    // and not from what the load read.
    write("p.kxp", "");
    gProject->WriteMaxErrors();
    EXPECT_EQ(key(path, "Compiler Options", "Max Warnings Shown"), "7");
    EXPECT_EQ(key(path, "Compiler Options", "Max Errors Shown"), "4");
}

namespace {

// One warning-letter line and the level it must give: 2 for all, 1 for serious, 0 for none.
struct WarningCase {
    const char *name;
    const char *line;  // "" for a missing key
    int level;
};

// Worked rows: "S" and "s" give 1, "a" gives 2, "X" and "None" give 0, and a missing key or an
// empty text gives 2.
const WarningCase kWarnings[] = {
    {"serious", "All Serious None=S\n", 1}, {"serious_lower", "All Serious None=s\n", 1},
    {"all_lower", "All Serious None=a\n", 2}, {"other_letter_is_none", "All Serious None=X\n", 0},
    {"none", "All Serious None=None\n", 0}, {"missing_is_all", "", 2},
    {"empty_is_all", "All Serious None=\n", 2},
};

class WarningLetter : public ProjectFixture, public ::testing::WithParamInterface<WarningCase> {};

}  // namespace

TEST_P(WarningLetter, GivesTheLevelAndOneFlag)
{
    load_text("[Compiler Options]\n" + std::string(GetParam().line));
    const int level = GetParam().level;
    // The compiler's level and the three preference flags must agree, with exactly one flag on.
    EXPECT_EQ(compiler_options().warning_level, level);
    EXPECT_EQ(IdePreferences().warn_all, level == 2);
    EXPECT_EQ(IdePreferences().warn_serious, level == 1);
    EXPECT_EQ(IdePreferences().warn_none, level == 0);
}

INSTANTIATE_TEST_SUITE_P(All, WarningLetter, ::testing::ValuesIn(kWarnings),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(ProjectSections, OptionsTheProjectDoesNotOwnKeepTheCompilersValues)
{
    // The values set here have no key in the file; the checks after the load show that it left
    // them as they were.
    CompilerOptions &o = compiler_options();
    o.option4 = 1;
    o.lit = 1234;
    o.mac = 56;
    o.sym = 789;
    o.hex_output = 1;
    load_text("[Compiler Options]\nGenerate List Files=1\nOptimize For Size=1\nRTC Pointers=0\n"
              "Demotion=0\nSeparate Instruction and Data=1\nInline Internal IO Functions=0\n");
    EXPECT_EQ(o.option4, 1);
    EXPECT_EQ(o.lit, 1234);
    EXPECT_EQ(o.mac, 56);
    EXPECT_EQ(o.sym, 789);
    EXPECT_EQ(o.hex_output, 1);
    EXPECT_EQ(o.list_files, 1);
    EXPECT_EQ(o.optimize_size, 1);
    // rtc_indices, prototypes and pointers have no key in this file either, and read 1 after the
    // load.
    EXPECT_EQ(o.rtc_indices, 1);
    EXPECT_EQ(o.rtc_pointers, 0);
    EXPECT_EQ(o.type_check.prototypes, 1);
    EXPECT_EQ(o.type_check.pointers, 1);
    EXPECT_EQ(o.type_check.demotion, 0);
    EXPECT_EQ(o.separate_id, 1);
    EXPECT_EQ(o.inline_io, 0);
    // The preference flags match the keys the file does give.
    EXPECT_TRUE(IdePreferences().optimize_size);
    EXPECT_FALSE(IdePreferences().rtc_pointers);
    EXPECT_FALSE(IdePreferences().type_demotion);
}

TEST_F(ProjectSections, CompilerOptionsAreWrittenFromTheCompiler)
{
    const std::string path = write("p.kxp", crlf("[Compiler Options]\nDefault Compile Mode=5\n"
                                                 "Generate List Files=1\n"));
    load(path);
    const TIdePreferences &p = IdePreferences();
    // Mode 5 is none of 0, 1 or 2, so all three mode flags are off after the load.
    EXPECT_FALSE(p.compile_to_target || p.compile_targetless_to_bin || p.compile_to_bin_with_target)
        << "an unknown mode selects none";
    // The changes to the compiler's options come after the load, so the written keys show that the
    // write reads the compiler and not the file: level 1 is written as "S", and pointers 7 as "1".
    compiler_options().warning_level = 1;
    compiler_options().type_check.pointers = 7;
    gProject->WriteCompilerOptions();
    EXPECT_EQ(key(path, "Compiler Options", "All Serious None"), "S");
    // With no mode flag set, WriteCompilerOptions writes mode 2 here.
    EXPECT_EQ(key(path, "Compiler Options", "Default Compile Mode"), "2");
    EXPECT_EQ(key(path, "Compiler Options", "Generate List Files"), "1");
    EXPECT_EQ(key(path, "Compiler Options", "Pointers"), "1");
    EXPECT_EQ(key(path, "Compiler Options", "Max Warnings Shown"), "10")
        << "the maximums, BIOS memory mode, watch restriction and files follow";
    EXPECT_EQ(key(path, "Compiler Options", "BIOS Memory Mode"), "0");
    EXPECT_EQ(key(path, "Korvex Files", "Use BIOS File"), "0");
}

namespace {

// A compile mode number and the one flag it must turn on.
struct CompileModeCase {
    const char *name;
    int mode;
    bool to_target, targetless_to_bin, to_bin_with_target;
};

const CompileModeCase kModes[] = {
    {"to_target", 0, true, false, false},
    {"targetless_to_bin", 1, false, true, false},
    {"to_bin_with_target", 2, false, false, true},
};

class CompileMode : public ProjectFixture, public ::testing::WithParamInterface<CompileModeCase> {};

}  // namespace

TEST_P(CompileMode, SelectsOneFlagAndIsWrittenBack)
{
    const CompileModeCase &c = GetParam();
    const std::string path = write("p.kxp", crlf("[Compiler Options]\nDefault Compile Mode=" +
                                                 std::to_string(c.mode) + "\n"));
    load(path);
    const TIdePreferences &p = IdePreferences();
    EXPECT_EQ(p.compile_to_target, c.to_target);
    EXPECT_EQ(p.compile_targetless_to_bin, c.targetless_to_bin);
    EXPECT_EQ(p.compile_to_bin_with_target, c.to_bin_with_target);
    // The file is emptied before the write, so the mode written back can only come from the flags.
    write("p.kxp", "");
    gProject->WriteCompilerOptions();
    EXPECT_EQ(key(path, "Compiler Options", "Default Compile Mode"), std::to_string(c.mode));
}

INSTANTIATE_TEST_SUITE_P(All, CompileMode, ::testing::ValuesIn(kModes),
                         [](const auto &i) { return std::string(i.param.name); });

// ---- "Debug Options" and the one-key sections --------------------------------------------------

TEST_F(ProjectSections, AFileOfTheProgramsOwnGivesTheTraceDefaults)
{
    // Each trace preference is given a value other than its default before the project is made.
    TIdePreferences &p = IdePreferences();
    p.enable_tracing = p.tracing = p.trace_info_repeat = p.enable_trace_buf_wrap = true;
    p.watch_memory = 99;
    p.trace_buf_size = 99;
    p.trace_info_func = false;
    p.trace_auto_save_file = "old.trc";
    // This test writes no file at this path.
    const std::string path = (dir / "p.kxp").string();
    gProject = std::make_unique<TKXProject>(path);
    // Update must succeed without a file and reset the trace preferences: tracing off, watch
    // memory 512, buffer size 8, line-info repeat off, function info on, and no auto-save file.
    ASSERT_TRUE(gProject->Update());
    EXPECT_FALSE(p.enable_tracing);
    EXPECT_FALSE(p.tracing);
    EXPECT_FALSE(p.trace_info_repeat);
    EXPECT_FALSE(p.enable_trace_buf_wrap);
    EXPECT_TRUE(p.trace_info_func);
    EXPECT_EQ(p.watch_memory, 512);
    EXPECT_EQ(p.trace_buf_size, 8);
    EXPECT_EQ(p.trace_auto_save_file, "");
    // With tracing off, the target link gets no SetTraceOptions call.
    EXPECT_EQ(std::count(target.calls.begin(), target.calls.end(), "SetTraceOptions"), 0);
}

TEST_F(ProjectSections, DebugOptionsReadAndWritten)
{
    // "Enable Breakpoints=7" reads as on and is written back as "1".
    const std::string path =
        write("p.kxp", crlf("[Debug Options]\nEnable Breakpoints=7\nMax Breakpoints=40\n"
                            "Enable Watch Expressions=0\nEnable Tracing=1\nTrace Buf Size=2\n"
                            "Trace Info Line/Col=0\nTrace Auto Save File=run.trc\n"));
    load(path);
    const TIdePreferences &p = IdePreferences();
    EXPECT_TRUE(p.enable_breakpoints);
    EXPECT_FALSE(p.enable_watch_expressions);
    EXPECT_EQ(p.max_breakpoints, 40);
    EXPECT_TRUE(p.enable_tracing);
    EXPECT_EQ(p.trace_buf_size, 2);
    EXPECT_FALSE(p.trace_info_line_col);
    EXPECT_EQ(p.trace_auto_save_file, "run.trc");
    EXPECT_EQ(std::count(target.calls.begin(), target.calls.end(), "SetTraceOptions"), 1)
        << "tracing on: the trace store takes its options";
    gProject->WriteDebugOptions();
    EXPECT_EQ(key(path, "Debug Options", "Enable Breakpoints"), "1");
    EXPECT_EQ(key(path, "Debug Options", "Enable Watch Expressions"), "0");
    // The file still holds the "2" it was loaded with, because WriteDebugOptions does not touch
    // the trace keys.
    EXPECT_EQ(key(path, "Debug Options", "Trace Buf Size"), "2") << "trace keys are never written";
}

TEST_F(ProjectSections, OneKeySectionsAndTheFactoryProject)
{
    // Three sections of one key each, all switched off in the file.
    const std::string path = write("p.kxp", crlf("[Include RST 28]\nInclude RST=0\n[Include BIOS]\n"
                                                 "Include BIOS=0\n[Poll Target]\n"
                                                 "Poll target while running=0\n"));
    load(path);
    EXPECT_FALSE(IdePreferences().include_rst28);
    EXPECT_FALSE(IdePreferences().include_bios);
    EXPECT_FALSE(gPollEnabled);
    IdePreferences().include_bios = true;
    gPollEnabled = true;
    // WriteIncludeBIOS and WritePollTarget write the values now held in memory, so both keys turn
    // to "1".
    gProject->WriteIncludeBIOS();
    gProject->WritePollTarget();
    EXPECT_EQ(key(path, "Include BIOS", "Include BIOS"), "1");
    EXPECT_EQ(key(path, "Poll Target", "Poll target while running"), "1");

    // From here on, both writes must leave the file as it is: the RST key stays "0" and the poll
    // key stays "1", although both values have changed in memory.
    gFactoryProjectPath = path;  // the same file as the factory project: never written
    IdePreferences().include_rst28 = true;
    gPollEnabled = false;
    gProject->WriteIncludeRST();
    gProject->WritePollTarget();
    EXPECT_EQ(key(path, "Include RST 28", "Include RST"), "0");
    EXPECT_EQ(key(path, "Poll Target", "Poll target while running"), "1");
}

// ---- files --------------------------------------------------------------------------------------

TEST_F(ProjectSections, LibrariesAndBiosFilesHandedToTheCompiler)
{
    // The program directory is set to the test directory, so a relative library name resolves
    // there, where mylib.dir is written.
    set_program_directory(dir.string());
    write("mylib.dir", "");
    // 6 + 300 + 7 = 313 characters, longer than the 255 allowed for the COMM texts.
    const std::string long_bios = "/very/" + std::string(300, 'b') + "/bios.c";
    const std::string path =
        write("p.kxp", crlf("[Korvex Files]\nUse Lib File=1\nLIB File=mylib.dir\n"
                            "Use BIOS File=1\nBIOS File=" + long_bios + "\n"));
    load(path);
    // The compiler gets the resolved full path, while the preference keeps the text exactly as the
    // file holds it.
    EXPECT_EQ(libraries_file(), (dir / "mylib.dir").string()) << "resolved in the program folder";
    EXPECT_EQ(IdePreferences().lib_file_name, "mylib.dir") << "the settings keep the text";
    EXPECT_EQ(bios_file(), long_bios) << "never cut";
    gProject->WriteFiles();
    // WriteFiles writes back the preference text, not the resolved path.
    EXPECT_EQ(key(path, "Korvex Files", "LIB File"), "mylib.dir");
}

namespace {

// One files section and the libraries list and BIOS file it must give; a relative name is below
// the program directory.
struct FileChoiceCase {
    const char *name;
    const char *lines;
    const char *libraries;  // below the program directory, or absolute
    const char *bios;
};

// A name counts only when its "Use" switch is 1; a used BIOS key with an empty name gives the
// default; "C:\bios\b.c" is taken as a full name.
const FileChoiceCase kFileChoices[] = {
    {"defaults", "", "Lib.dir", "bios/Vireonbios.c"},
    {"use_bios_file_without_a_name", "Use BIOS File=1\nBIOS File=\n", "Lib.dir",
     "bios/Vireonbios.c"},
    {"names_without_use", "LIB File=/x/l.dir\nBIOS File=/x/b.c\n", "Lib.dir", "bios/Vireonbios.c"},
    {"both_used", "Use Lib File=1\nLIB File=/x/l.dir\nUse BIOS File=1\nBIOS File=/x/b.c\n",
     "/x/l.dir", "/x/b.c"},
    {"backslashes_in_a_name", "Use BIOS File=1\nBIOS File=C:\\bios\\b.c\n", "Lib.dir",
     "C:\\bios\\b.c"},
};

class FileChoice : public ProjectFixture, public ::testing::WithParamInterface<FileChoiceCase> {};

}  // namespace

TEST_P(FileChoice, PicksTheLibrariesListAndTheBiosFile)
{
    const FileChoiceCase &c = GetParam();
    load_text("[Korvex Files]\n" + std::string(c.lines));
    // A name that starts with '/' or holds ':' is expected as it stands; any other name is
    // expected below the fixed directory in the lambda.
    const auto where = [](const std::string &name) {
        return name[0] == '/' || name.find(':') != std::string::npos ? name
                                                                     : "/opt/korvex/" + name;
    };
    EXPECT_EQ(libraries_file(), where(c.libraries));
    EXPECT_EQ(bios_file(), where(c.bios));
}

INSTANTIATE_TEST_SUITE_P(All, FileChoice, ::testing::ValuesIn(kFileChoices),
                         [](const auto &i) { return std::string(i.param.name); });

// The program directory is the test directory, and bios/pilot2.bin is written so that the pilot
// name points at a file that exists.
TEST_F(ProjectSections, LoaderImagesAndTheCompressionUtility)
{
    set_program_directory(dir.string());
    fs::create_directories(dir / "bios");
    write("bios/pilot2.bin", "");
    const std::string path =
        write("p.kxp", crlf("[Korvex Files]\nCold Loader File=\nPilot BIOS File=bios\\pilot2.bin\n"
                            "[Compression Utility]\nZimport External Utility=squeeze\n"));
    load(path);
    // An empty "Cold Loader File" gives the default name, with a backslash.
    EXPECT_EQ(IdePreferences().cold_loader_file, "bios\\coldload.bin");
    EXPECT_EQ(IdePreferences().pilot_bios_file, "bios\\pilot2.bin");
    EXPECT_EQ(gZimportUtility, "squeeze");
    gZimportUtility = "other";
    // Both writes run, so the compression utility key changes in the file and the cold loader is
    // written under its default name.
    gProject->WriteCompression();
    gProject->WriteFiles();
    EXPECT_EQ(key(path, "Compression Utility", "Zimport External Utility"), "other");
    EXPECT_EQ(key(path, "Korvex Files", "Cold Loader File"), "bios\\coldload.bin")
        << "named below the program directory, wherever that is";
}

// A loader image stored with the program directory of an earlier run: a path into the
// program directory is taken back to the name below it; an absolute path that names no file
// (the program moved) gives the default; a file of the user's elsewhere is kept.
TEST_F(ProjectSections, LoaderImagesKeepNoProgramFolder)
{
    set_program_directory(dir.string());
    fs::create_directories(dir / "bios");
    fs::create_directories(dir / "mine");
    write("mine/pilot.bin", "");
    // The file lies beside dir, not inside it, and its path starts with dir's path text, so a test
    // on the text prefix alone would wrongly treat it as inside the program directory.
    const fs::path users = dir.parent_path() / (dir.filename().string() + "-users.bin");
    std::ofstream(users) << "";
    // A stored Cold Loader File text and the name the load must give for it.
    struct Case {
        std::string stored, read;
    };
    // Worked rows: a path into the program directory gives "bios/coldload.bin" or "mine/pilot.bin"
    // with forward slashes; an absolute path to no file gives the default "bios\coldload.bin"; the
    // user's own file outside dir is kept as it stands.
    const Case cases[] = {
        {(dir / "bios" / "coldload.bin").string(), "bios/coldload.bin"},
        {(dir / "mine" / "pilot.bin").string(), "mine/pilot.bin"},
        {"/nowhere/moved/korvex/bios/coldload.bin", "bios\\coldload.bin"},
        {users.string(), users.string()},
    };
    for (const Case &c : cases) {
        // Labels each failure with the stored text, since all the rows share one loop.
        SCOPED_TRACE(c.stored);
        const std::string path =
            write("p.kxp", crlf("[Korvex Files]\nCold Loader File=" + c.stored + "\n"));
        load(path);
        EXPECT_EQ(IdePreferences().cold_loader_file, c.read);
    }
    // The user's file lies outside dir, so the test removes it itself.
    fs::remove(users);
}
