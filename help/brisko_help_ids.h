// Context numbers of the help topics. The help compiler reads this file for
// its [MAP] section and the program includes it, so both use one list. Keep
// every line a plain "#define NAME NUMBER" without a comment after it: the
// help compiler drops a line it cannot read and its topic number with it.
#define IDH_BRISKO_HELP 1001
#define IDH_QUICK_START 1002
#define IDH_ABBREVIATIONS 1005
#define IDH_OPTIONS 1006
#define IDH_ABOUT 1007
