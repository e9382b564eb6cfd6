// MAPFILE: the map file and its call graph. While a program is compiled, every function, code
// label and macro defined, every variable declared and every call made is recorded; at the end
// of the compile the record is written beside the main source as "<base>.map": memory layout,
// functions and labels, global and static data, parameters and autos, macros, and the call graph
// from "premain". The same recording keeps `gAddressNameMap` (code address to name), which the
// execution-trace store reads, and enters each function's and label's source position into the
// debugger's assembly-source table. Nothing is recorded while a watch expression is compiled.
// Called by the compile set-up and top (through the linker seam), the assembler's host, the
// macro table and the declaration parser.
#pragma once

#include "core/CC_ADDR.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct symbol;

// One recorded function, label or macro.
struct MapFileEntry {
    int32_t size = 0;         // bytes from its address to where it was closed; 0 until then
    bool size_known = false;  // functions; labels and macros show "*"
    std::string name;
    std::string file;         // the source file being read when it was recorded, or ""
    int32_t line = 0;
    ADDR24 address = kDummyAddress;
    std::set<std::string> callees;  // unique, in unsigned byte order
    bool expanded = false;          // its callees were written in the call graph
};

// What the map keeps of a declared variable (a copy of its symbol record).
struct MapSymbol {
    std::string name;
    uint8_t flags = 0;         // bit 1: frame offset relative to IX (else SP); bits 3-4: 1
                               // "#ximport", 2 "#zimport"
    int32_t type = 0;          // type code
    uint8_t storage = 0;       // 2: a parameter or auto, addressed by frame offset
    uint32_t declarator = 0;
    ADDR24 address = kDummyAddress;
    int16_t frame_offset = 0;
    uint32_t line = 0;
    std::string file;          // declaration file
    int16_t size = 0;
    // The C declaration the installed formatter made of the record when it was declared (its
    // tags and dimensions are known only then); empty: the map spells it from the type code.
    std::string declaration;
};

// Code address to the name first recorded there, by physical address. The BIOS's names are
// kept across compiles (only the trace store empties the whole map); a program compile starts
// without the names of the program compiled before it, so that every address is named by the
// program that now lies there.
struct AddressName {
    ADDR24 address = kDummyAddress;
    std::string name;
    bool bios = false;  // recorded by a BIOS compile
};
extern std::map<uint32_t, AddressName> gAddressNameMap;
// The name recorded at a code address word (by its physical address), or nothing.
std::optional<std::string> map_address_name(uint32_t address);
// The same for operands the disassembler shows (the IDE's windows and the listing): an operand
// of 0 stays a number, as a frame size or a null pointer is no reference to what lies at 0.
std::optional<std::string> disassembly_name(uint32_t address);

// Compiler set-up: closes a map left open, empties the tables and opens "<base>.map" for the
// compile's source (its extension replaced, or ".map" added). A file that cannot be created is
// reported on the status line ("Cannot open file '%s'."); the compile goes on without a map.
void init_map_file();
// The same for a given main source (`init_map_file` names the compile's own).
void init_map_file(const std::string &source_path);

// Where a definition was read, when the caller knows better than the current input line.
struct MapSourcePosition {
    std::string file;
    int line = 0;
};

// Records a function (`size_known`) or a code label at a code address; it becomes the current
// entry, which calls are recorded into.
void mapfile_add_function(const std::string &name, ADDR24 address, bool size_known,
                          const std::optional<MapSourcePosition> &where = std::nullopt);
// Closes the entry recorded under the name at the address (its size); an entry closed with size
// 0 takes the size of the next entry closed with another size.
void mapfile_end_function(const std::string &name, ADDR24 address);
// A call from the current entry's code.
void mapfile_add_call(const std::string &name);
// While paused (nested pauses count) nothing is recorded: code that is only measured and then
// compiled again adds its functions, calls and symbols once, in the real pass.
void pause_map_recording(bool paused);
// The code that follows belongs to no recorded function (the function chains behind the
// program): the calls in it are not any function's callees.
void mapfile_leave_function();
// A macro definition.
void mapfile_add_macro(const std::string &name);
// A declared global, static, parameter or auto variable (copied).
void mapfile_add_symbol(const MapSymbol &symbol);
// The same from a symbol record: its name and file are copied; the first flag byte gives the
// flags, the kind the storage byte, the value the frame offset.
void mapfile_add_symbol(const symbol &record);

// Writes every section, closes the file and empties the tables.
void write_map_file();
// Empties the tables (not `gAddressNameMap`).
void clear_map_tables();

// The C declaration text of a symbol's type in the type column, made when the symbol is
// recorded. The compile installs the parser's; without one a plain text of the type code, the
// declarator word and the name serves.
using TypeNameFormatter = std::function<std::string(const symbol &declared)>;
void set_type_name_formatter(TypeNameFormatter formatter);
