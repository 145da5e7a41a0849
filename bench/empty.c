/* The start-up baseline: a C program that does nothing, linked statically. */
int main(void) { return 0; }
