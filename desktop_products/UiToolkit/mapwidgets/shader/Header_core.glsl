#version 410
#define CORE_PROFILE
