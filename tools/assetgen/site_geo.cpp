#include "site_geo.h"

namespace vx::assetgen {

const std::array<GeoPoint, 128> kSiteGeo = {{
    {25.77, -80.19, false},   // Miami
    {29.95, -90.07, false},   // New Orleans
    {32.78, -96.80, false},   // Dallas
    {36.17, -115.14, false},  // Las Vegas
    {26.71, -80.05, false},   // Palm Beach
    {29.76, -95.37, false},   // Houston
    {30.33, -81.66, false},   // Jacksonville
    {28.54, -81.38, false},   // Orlando
    {47.61, -122.33, false},  // Seattle
    {45.52, -122.68, false},  // Portland
    {32.78, -79.93, false},   // Charleston
    {38.90, -77.04, false},   // Washington
    {40.71, -74.01, false},   // New York
    {42.36, -71.06, false},   // Boston
    {41.88, -87.63, false},   // Chicago
    {39.95, -75.17, false},   // Philadelphia
    {42.33, -83.05, false},   // Detroit
    {37.77, -122.42, false},  // San Francisco
    {32.72, -117.16, false},  // San Diego
    {30.69, -88.04, false},   // Mobile
    {34.05, -118.24, false},  // Los Angeles
    {40.44, -79.99, false},   // Pittsburgh
    {36.16, -86.78, false},   // Nashville
    {39.77, -86.16, false},   // Indianapolis
    {39.74, -104.99, false},  // Denver
    {35.15, -90.05, false},   // Memphis
    {48.95, -54.61, false},   // Gander
    {43.65, -79.38, false},   // Toronto
    {45.50, -73.57, false},   // Montreal
    {49.28, -123.12, false},  // Vancouver
    {45.42, -75.70, false},   // Ottawa
    {61.22, -149.90, false},  // Anchorage
    {21.31, -157.86, true},   // Honolulu
    {37.74, -25.68, true},    // Azores
    {32.30, -64.78, true},    // Bermuda
    {17.25, -88.77, false},   // Belize
    {18.47, -66.11, false},   // San Juan
    {13.44, 144.79, true},    // Guam
    {-18.14, 178.44, true},   // Fiji
    {-14.28, -170.70, true},  // Pago Pago
    {19.28, 166.65, true},    // Wake Island
    {-2.80, -171.68, true},   // Canton Island
    {64.18, -51.72, false},   // Godthab
    {64.15, -21.94, false},   // Reykjavik
    {52.70, -8.86, false},    // Shannon
    {51.51, -0.13, false},    // London
    {48.86, 2.35, false},     // Paris
    {43.70, 7.27, false},     // Nice
    {50.85, 4.35, false},     // Brussels
    {38.72, -9.14, false},    // Lisbon
    {40.42, -3.70, false},    // Madrid
    {41.39, 2.17, false},     // Barcelona
    {52.37, 4.90, false},     // Amsterdam
    {53.55, 9.99, false},     // Hamburg
    {59.91, 10.75, false},    // Oslo
    {60.17, 24.94, false},    // Helsinki
    {59.33, 18.07, false},    // Stockholm
    {55.68, 12.57, false},    // Copenhagen
    {47.38, 8.54, false},     // Zurich
    {48.14, 11.58, false},    // Munich
    {50.74, 7.10, false},     // Bonn
    {50.11, 8.68, false},     // Frankfurt
    {52.52, 13.40, false},    // Berlin
    {59.93, 30.36, false},    // Leningrad
    {55.76, 37.62, false},    // Moscow
    {45.46, 9.19, false},     // Milan
    {41.90, 12.50, false},    // Rome
    {48.21, 16.37, false},    // Vienna
    {45.44, 12.32, false},    // Venice
    {37.98, 23.73, false},    // Athens
    {47.50, 19.04, false},    // Budapest
    {42.65, 18.09, false},    // Dubrovnik
    {44.43, 26.10, false},    // Bucharest
    {50.08, 14.44, false},    // Prague
    {52.23, 21.01, false},    // Warsaw
    {16.87, 96.20, false},    // Rangoon
    {22.57, 88.36, false},    // Calcutta
    {27.72, 85.32, false},    // Katmandu
    {23.81, 90.41, false},    // Dhaka
    {24.86, 67.01, false},    // Karachi
    {28.61, 77.21, false},    // Delhi
    {19.08, 72.88, false},    // Bombay
    {13.08, 80.27, false},    // Madras
    {35.68, 139.69, false},   // Tokyo
    {43.06, 141.35, false},   // Sapporo
    {34.69, 135.50, false},   // Osaka
    {31.23, 121.47, false},   // Shanghai
    {37.57, 126.98, false},   // Seoul
    {22.32, 114.17, false},   // Hong Kong
    {21.03, 105.85, false},   // Hanoi
    {14.60, 120.98, false},   // Manila
    {13.76, 100.50, false},   // Bangkok
    {1.35, 103.82, false},    // Singapore
    {-6.21, 106.85, false},   // Jakarta
    {-9.44, 147.18, false},   // Port Moresby
    {-33.87, 151.21, false},  // Sydney
    {-35.28, 149.13, false},  // Canberra
    {-12.46, 130.84, false},  // Darwin
    {-31.95, 115.86, false},  // Perth
    {-34.93, 138.60, false},  // Adelaide
    {-37.81, 144.96, false},  // Melbourne
    {-36.85, 174.76, false},  // Auckland
    {-43.53, 172.64, false},  // Christchurch
    {19.43, -99.13, false},   // Mexico City
    {23.11, -82.37, false},   // Havana
    {-15.79, -47.88, false},  // Brasilia
    {8.98, -79.52, false},    // Panama City
    {-12.05, -77.04, false},  // Lima
    {-34.60, -58.38, false},  // Buenos Aires
    {-22.91, -43.17, false},  // Rio
    {-33.45, -70.67, false},  // Santiago
    {-31.63, -60.70, false},  // Santa Fe
    {10.48, -66.90, false},   // Caracas
    {-8.05, -34.88, false},   // Recife
    {20.42, -86.92, false},   // Cozumel
    {33.89, 35.50, false},    // Beirut
    {41.01, 28.98, false},    // Istanbul
    {35.69, 51.39, false},    // Tehran
    {30.04, 31.24, false},    // Cairo
    {33.32, 44.36, false},    // Baghdad
    {-17.76, 177.44, true},   // Nandi
    {14.72, -17.47, false},   // Dakar
    {5.60, -0.19, false},     // Accra
    {24.71, 46.68, false},    // Riyadh
    {-26.20, 28.05, false},   // Johannesburg
    {-1.29, 36.82, false},    // Nairobi
    {-8.84, 13.23, false},    // Luanda
    {-33.92, 18.42, false},   // Capetown
}};

}  // namespace vx::assetgen
