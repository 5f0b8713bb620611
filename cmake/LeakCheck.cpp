// Linked into every sanitized program that uses the host layer.

/// Graphics drivers keep memory in globals. Unloaded, they would take those roots, and their symbols, with them.
extern "C" int dlclose(void*)
{
    return 0;
}

/// D-Bus and Fontconfig keep their caches behind pointers that the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
