package com.vostrel.ulvo;

/** Tells the game which network the device is on. */
public final class NetworkConnectivityListener {
    private NetworkConnectivityListener() {}

    /** "wifi", "mobile", or anything else for none. For the GL thread. */
    public static native void nativeUpdateNetworkStatus(String type);
}
